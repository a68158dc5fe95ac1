/*
 * Describes the machine and the user's session from environment variables, uname, sysconf and
 * small system files. Get builds one shared Platform on first use, so later changes to the
 * environment do not reach its default directory and language, while the other getters ask the
 * system on each call.
 */
#include "Engine/Os/Platform.h"

#include "Engine/Base/Hashes.h"
#include "Engine/Base/Strings.h"
#include "Engine/Os/Files.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

inline namespace Engine {
namespace {

std::string Environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as missing.
    return value && *value ? value : fallback;
}

std::string DefaultDataDirectory() {
    return Environment("XDG_DATA_HOME", Environment("HOME", ".") + "/.local/share") +
           "/brackenfell";
}

std::string LocaleLanguage() {
    const std::string locale =
        Environment("LC_ALL", Environment("LC_MESSAGES", Environment("LANG", "C")));
    // Cuts off encoding and variant: "de_DE.UTF-8" becomes "de_DE". Since the cut comes before the
    // comparison, "C.UTF-8" also ends as "en".
    const std::string language = locale.substr(0, locale.find_first_of(".@"));
    return language == "C" || language == "POSIX" ? "en" : language;
}

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

/// Containers and small boards lack or hide these files.
std::string SystemFact(const std::string& file, const std::string& fallback) {
    try {
        const std::string fact(Strings::Trim(Files::Read(file)));
        return fact.empty() ? fallback : fact;
    } catch (const std::system_error&) {
        return fallback;
    }
}

} // namespace

Platform& Platform::Get() {
    static Platform platform{.persistentDataDirectory = DefaultDataDirectory(),
                             .systemLanguage = LocaleLanguage()};
    return platform;
}

std::string Platform::GetDeviceName() {
    return Kernel().nodename;
}

std::string Platform::GetDeviceModel() {
    return SystemFact("/sys/class/dmi/id/product_name", Kernel().machine);
}

std::string Platform::GetOperatingSystem() {
    const utsname kernel = Kernel();
    return Strings::Join({kernel.sysname, kernel.release, kernel.machine}, " ");
}

std::string Platform::GetProcessorType() {
    return Kernel().machine;
}

int Platform::GetProcessorCount() {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

int Platform::GetMemoryMegabytes() {
    // The shift applies to the whole product: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string Platform::GetDeviceUniqueIdentifier() {
    // Where the file cannot be read, the result depends on the host name and changes with it.
    const std::string machine = SystemFact("/etc/machine-id", GetDeviceName());
    // The HMAC makes the result depend on the identifier as well as on the machine. Its first 16
    // bytes become 32 hexadecimal digits.
    return Hashes::ToHex(Hashes::HmacSha256(machine, Get().identifier).substr(0, 16));
}

} // namespace Engine
