find_package(Threads REQUIRED)
target_link_libraries(${LAYER} PUBLIC Threads::Threads)
use_packages(${LAYER} fmt libcrypto)
