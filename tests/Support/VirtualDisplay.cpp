/*
 * Runs an Xvfb process for each object and points the environment at it, so that windows opened
 * later appear there. The constructor waits for the display number; Capture then decodes the
 * server's framebuffer file, and Act sends input through xdotool, which finds the server by
 * DISPLAY.
 */
#include "Support/VirtualDisplay.h"

#include "Engine/Os/Files.h"
#include "Support/Directories.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Testing {

VirtualDisplay::VirtualDisplay(int width, int height) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const std::string reportTo = std::to_string(ends[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const char* const folder = ScratchDirectory().c_str();
    server = fork();
    if (server == 0) {
        // The kernel sends this when the thread that forked ends, so a crashed test leaves no
        // server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", "-fbdir", folder, nullptr);
        _exit(1);
    }
    // While the parent held this end open, the read below could not see the pipe close if the
    // server died without reporting.
    close(ends[1]);
    std::string name = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        name += digit;
    }
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

Bitmap VirtualDisplay::Capture() const {
    const std::string dump = Files::Read(ScratchDirectory() + "/Xvfb_screen0");
    const auto headerField = [&](int index) {
        uint32_t value;
        std::memcpy(&value, &dump[index * 4], 4);
        return static_cast<int>(ntohl(value));
    };
    const int width = headerField(4);
    const int height = headerField(5);
    const int rowSize = headerField(12);
    // The pixels follow the header, whose length is field 0, and the 12-byte colour entries, which
    // field 19 counts.
    const auto* const pixels = reinterpret_cast<const uint8_t*>(
        &dump[static_cast<std::size_t>(headerField(0) + headerField(19) * 12)]);
    Bitmap screen(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* const bgr = pixels + y * rowSize + x * 4;
            screen.At(x, y) = {bgr[2], bgr[1], bgr[0], 255};
        }
    }
    return screen;
}

bool VirtualDisplay::Act(const std::string& commands) {
    return std::system(("xdotool " + commands).c_str()) == 0;
}

} // namespace Testing
