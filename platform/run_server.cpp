#include "platform/run_server.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/trace.h"

namespace plat {

namespace {

// One line of the requests' pipe, without its end; false at the pipe's end.
bool read_request_line(int fd, std::string& line) {
    line.clear();
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (c == '\n') return true;
        line += c;
    }
}

void answer(int fd, const std::string& text) {
    const std::string line = text + "\n";
    for (size_t at = 0; at < line.size();) {
        const ssize_t n = ::write(fd, line.data() + at, line.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) std::_Exit(1);
        at += static_cast<size_t>(n);
    }
}

// The request's process: its console appended to its file, its trace a
// copy of the serving run's so far, its watchdog its own.
void become_request(const std::string& trace, const std::string& console) {
    const int out = ::open(console.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) std::_Exit(1);
    ::close(out);
    if (!trace_continue_as(trace)) {
        std::fprintf(stderr, "korvanta: cannot write the trace %s\n", trace.c_str());
        std::_Exit(1);
    }
    resume_watchdog();
}

} // namespace

std::string serve_runs(const std::string& folder) {
    // Nothing waits to be written twice, and no time passes while it waits.
    trace_flush();
    std::fflush(nullptr);
    pause_watchdog();
    const int requests = ::open((folder + "/requests").c_str(), O_RDONLY | O_CLOEXEC);
    const int answers = ::open((folder + "/answers").c_str(), O_WRONLY | O_CLOEXEC);
    if (requests < 0 || answers < 0) {
        std::fprintf(stderr, "korvanta: cannot serve runs from %s\n", folder.c_str());
        trace_close();
        std::_Exit(1);
    }
    answer(answers, "ready");
    for (;;) {
        std::string script, trace, console;
        if (!read_request_line(requests, script) || script == "-" || !read_request_line(requests, trace) ||
            !read_request_line(requests, console))
            break;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(requests);
            ::close(answers);
            become_request(trace, console);
            return script;
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) {
            answer(answers, "done -1");
            continue;
        }
        answer(answers, "done " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }
    trace_close();
    std::_Exit(0);
}

} // namespace plat
