/*
 * Starts the real program as a child process, collects both of its output streams through pipes
 * and turns its end into an exit code. The constructor forks and runs it; all reading goes through
 * ReadMore, which WaitFor and Finish repeat until they have what they need. Game builds projects
 * and arguments for such runs.
 */
#include "Cli/Game.h"

#include "Engine/Base/Strings.h"
#include "Engine/Os/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace Testing {

Program::Program(const Arguments& arguments, std::optional<std::size_t> fileSizeLimit) {
    const std::string path = BuildDirectory() + "/brackenfell";
    std::vector<const char*> words = {path.c_str()};
    for (const std::string& argument : arguments) {
        words.push_back(argument.c_str());
    }
    words.push_back(nullptr);

    int outPipe[2];
    int errorPipe[2];
    // The copies that dup2 makes lack O_CLOEXEC, so of these pipes the child keeps only its
    // standard output and error across execv.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errorPipe, O_CLOEXEC) != 0 || (id = fork()) < 0) {
        throw std::runtime_error("cannot start " + path);
    }
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errorPipe[1], STDERR_FILENO);
        if (fileSizeLimit) {
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(path.c_str(), const_cast<char**>(words.data()));
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of a stream.
    close(outPipe[1]);
    close(errorPipe[1]);
    pipes[0] = outPipe[0];
    pipes[1] = errorPipe[0];
}

Program::~Program() {
    if (id > 0) {
        Signal(SIGKILL);
        Finish();
    }
}

bool Program::ReadMore() {
    if (pipes[0] < 0 && pipes[1] < 0) {
        return false;
    }
    // poll skips a negative descriptor and sets its revents to 0, so a closed stream is passed
    // over.
    pollfd streams[] = {{pipes[0], POLLIN}, {pipes[1], POLLIN}};
    poll(streams, 2, -1);
    for (const int index : {0, 1}) {
        if (streams[index].revents == 0) {
            continue;
        }
        char block[4096];
        if (const ssize_t count = read(pipes[index], block, sizeof block); count > 0) {
            (index == 0 ? out : errors).append(block, count);
        } else {
            close(std::exchange(pipes[index], -1));
        }
    }
    return true;
}

bool Program::WaitFor(std::string_view part) {
    while (!Strings::Contains(out, part) && !Strings::Contains(errors, part)) {
        if (!ReadMore()) {
            return false;
        }
    }
    return true;
}

// Once Finish has set id to 0 this does nothing; kill with 0 would signal the test's own process
// group.
void Program::Signal(int number) const {
    if (id > 0) {
        kill(id, number);
    }
}

int Program::Finish() {
    // Reading to the end comes first: a child blocked on a full pipe would never exit, and waitpid
    // would hang.
    while (ReadMore()) {
    }
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int Game::Pack(const Project& files) {
    for (const auto& [path, content] : files) {
        Files::Write(project + "/" + path, content);
    }
    Program packing({"pack", project, package});
    const int code = packing.Finish();
    packErrors = packing.errors;
    return code;
}

Arguments Game::Run(const Arguments& more) const {
    Arguments arguments = {"run", package, "--headless", "--size", "320x180", "--data", data};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

} // namespace Testing
