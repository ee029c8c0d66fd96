// The desktop's dialog runs as a program of its own, which prints the chosen path. No shell reads its arguments.
#include "platform/os/FileDialog.h"

#include "platform/os/linux/Subscription.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <vector>

namespace sonadrift::os {

namespace fs = std::filesystem;

namespace {

using Command = std::vector<std::string>;

std::array<Command, 2> dialogCommands(const FileRequest& request) {
    const bool saves = request.purpose == FileRequest::Purpose::save;
    const std::string pattern = "*." + request.extension;

    // Being absolute, the path cannot pass for an option.
    std::error_code error;
    const fs::path start = fs::absolute(saves ? request.initialPath : request.initialPath / "", error);

    Command zenity{"zenity", "--file-selection", "--title=" + request.title, "--filename=" + start.native(),
                   "--file-filter=" + pattern};
    if (saves)
        zenity.insert(zenity.end(), {"--save", "--confirm-overwrite"});
    return {zenity,
            {"kdialog", "--title=" + request.title, saves ? "--getsavefilename" : "--getopenfilename", start, pattern}};
}

// A host may point this variable at private copies of system libraries, on which other programs do not start.
std::vector<char*> environmentForDialogs() {
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LD_LIBRARY_PATH="))
            variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

// Answers 0 when the program cannot be started.
pid_t spawn(Command& command, int output) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environmentForDialogs().data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

// One run of the dialog. When none can be started the pipe just ends, like that of a cancelled one.
class DialogProcess {
public:
    using OnEnd = std::function<void(std::string printed)>;

    DialogProcess(const FileRequest& request, OnEnd onEnd) : onEnd(std::move(onEnd)) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            subscription.emplace(std::chrono::milliseconds(1), [this] { end(); });
            return;
        }
        for (Command& command : dialogCommands(request))
            child = child != 0 ? child : spawn(command, ends[1]);
        close(ends[1]);
        output = ends[0];
        fcntl(output, F_SETFL, O_NONBLOCK);
        subscription.emplace(output, [this] { readOutput(); });
    }

    ~DialogProcess() {
        subscription.reset();
        if (output >= 0)
            close(output);
        // The host may reap its children itself, and then the number could be another process's by now.
        if (child != 0 && waitpid(child, nullptr, WNOHANG) == 0) {
            kill(child, SIGKILL);
            while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }

    DialogProcess(const DialogProcess&) = delete;
    DialogProcess& operator=(const DialogProcess&) = delete;

private:
    void readOutput() {
        std::array<char, 4096> piece{};
        const ssize_t size = read(output, piece.data(), piece.size());
        if (size > 0)
            printed.append(piece.data(), size);
        else if (size == 0 || (errno != EAGAIN && errno != EINTR))
            end();
    }

    void end() {
        const OnEnd keptAlive = std::move(onEnd);
        keptAlive(std::move(printed));
    }

    OnEnd onEnd;
    pid_t child = 0;
    int output = -1;
    std::string printed;
    std::optional<Subscription> subscription;
};

} // namespace

struct FileDialog::State {
    void ask() {
        process.emplace(request, [this](std::string printed) { conclude(std::move(printed)); });
    }

    void conclude(std::string printed) {
        process.reset();
        if (printed.ends_with('\n'))
            printed.pop_back();
        fs::path chosen = printed;

        if (chosen.is_absolute() && request.purpose == FileRequest::Purpose::save && !chosen.has_extension()) {
            chosen += "." + request.extension;
            // The dialog warns of replacing a file only under the name that it saw, so it has to see this one.
            if (std::error_code error; fs::exists(chosen, error)) {
                request.initialPath = chosen;
                return ask();
            }
        }

        const Answer keptAlive = std::move(answer);
        keptAlive(chosen.is_absolute() ? std::optional(chosen) : std::nullopt);
    }

    FileRequest request;
    Answer answer;
    std::optional<DialogProcess> process;
};

FileDialog::FileDialog(const FileRequest& request, void* /*ownerWindow*/, Answer answer)
    : state(std::make_shared<State>()) {
    state->request = request;
    state->answer = std::move(answer);
    state->ask();
}

FileDialog::~FileDialog() = default;

} // namespace sonadrift::os
