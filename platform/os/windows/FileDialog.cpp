// The common dialog returns only once it has closed. On the host's thread it would leave the module's code on the
// stack while the host is free to unload it, so it gets a thread of its own.
#include "platform/os/FileDialog.h"

#include "platform/os/Timer.h"
#include "platform/os/Window.h"
#include "platform/os/windows/Native.h"

#include <commdlg.h>

namespace sonadrift::os {

namespace fs = std::filesystem;

namespace {

constexpr DWORD pollMs = 30;
constexpr std::chrono::seconds closingPatience{5};

std::optional<fs::path> runDialog(const FileRequest& request, HWND owner) {
    constexpr DWORD longestPath = 32'768;
    const bool saves = request.purpose == FileRequest::Purpose::save;
    const std::wstring title = wideFromUtf8(request.title);
    const std::wstring extension = wideFromUtf8(request.extension);
    const std::wstring pattern = L"*." + extension + L'\0';
    const std::wstring filter = pattern + pattern;
    const fs::path folder =
        (saves ? request.initialPath.parent_path() : fs::path(request.initialPath)).make_preferred();

    // The dialog refuses to open on a proposal that no file could be called.
    std::wstring file = saves ? request.initialPath.filename().native() : L"";
    std::erase_if(file, [](wchar_t c) {
        return c < L' ' || std::wstring_view(LR"(<>:"|?*)").find(c) != std::wstring_view::npos;
    });
    file.resize(longestPath);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = longestPath;
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                   (saves ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);

    const OleScope ole;
    if (!(saves ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog)))
        return std::nullopt;
    return file.c_str();
}

// A question that the dialog has put up can be answered only with yes or no.
BOOL CALLBACK dismiss(HWND window, LPARAM /*unused*/) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        PostMessageW(window, WM_COMMAND, IDNO, 0);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

} // namespace

struct FileDialog::State {
    // The thread has a share in the state, because it may be left behind.
    static DWORD WINAPI run(void* context) {
        State& state = *static_cast<State*>(context);
        const std::shared_ptr<State> keptAlive = std::move(state.threadsShare);
        calledByWindows([&] { state.chosen = runDialog(state.request, state.owner); });
        return 0;
    }

    bool isRunning() const { return thread && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT; }

    void poll() {
        if (isRunning())
            return;
        timer.reset();
        const Answer keptAlive = std::move(answer);
        keptAlive(std::move(chosen));
    }

    FileRequest request;
    HWND owner = nullptr;
    Answer answer;
    std::optional<fs::path> chosen;
    std::shared_ptr<State> threadsShare;
    HANDLE thread = nullptr;
    DWORD threadId = 0;
    std::optional<Timer> timer;
};

FileDialog::FileDialog(const FileRequest& request, void* ownerWindow, Answer answer)
    : state(std::make_shared<State>()) {
    state->request = request;
    state->owner = GetAncestor(static_cast<HWND>(ownerWindow), GA_ROOT);
    state->answer = std::move(answer);
    state->timer.emplace(std::chrono::milliseconds(pollMs), [state = state.get()] { state->poll(); });
    state->threadsShare = state;
    state->thread = CreateThread(nullptr, 0, State::run, state.get(), 0, &state->threadId);
    if (!state->thread)
        state->threadsShare.reset();
}

// A closing dialog sends messages to its owner, which this thread must go on taking while it waits. One that will
// not close, being stuck on a network drive or on an owner in another process, is left behind rather than hang the
// host.
FileDialog::~FileDialog() {
    state->timer.reset();
    state->answer = nullptr;
    const auto deadline = tickCount() + closingPatience;
    while (state->isRunning() && tickCount() < deadline) {
        EnumThreadWindows(state->threadId, dismiss, 0);
        MsgWaitForMultipleObjects(1, &state->thread, FALSE, pollMs, QS_SENDMESSAGE);
        MSG unused;
        PeekMessageW(&unused, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    if (state->isRunning())
        pinThisModule();
    if (state->thread)
        CloseHandle(state->thread);
}

} // namespace sonadrift::os
