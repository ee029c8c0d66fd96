// X has no store for the clipboard: whoever copied last keeps the text and hands it to whoever pastes.
#include "platform/os/Clipboard.h"

#include "platform/os/ModuleWide.h"
#include "platform/os/Timer.h"
#include "platform/os/Utf8.h"
#include "platform/os/linux/XDesktop.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <vector>

namespace sonadrift::os {

namespace {

// Both sides of an exchange need a window, though nobody ever sees it.
struct Party {
    XConnection connection;
    Display* display = connection.display();
    XWindowId window = display ? XCreateSimpleWindow(display, connection.root(), 0, 0, 1, 1, 0, 0, 0) : None;
    Atom clipboard = display ? connection.atom("CLIPBOARD") : None;
    Atom utf8 = display ? connection.atom("UTF8_STRING") : None;
};

// A window that the host closes late still gives up the clipboard.
constinit ModuleWide<std::optional<std::string>> lastCopied;
constinit ModuleWide<std::unique_ptr<Party>> lastOwner;
constinit std::optional<std::string>& copiedText = *lastCopied;
constinit std::unique_ptr<Party>& owner = *lastOwner;

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

std::string utf8FromLatin1(std::string_view text) {
    std::string utf8;
    for (const unsigned char byte : text)
        appendUtf8(utf8, byte);
    return utf8;
}

// The first is the list itself. The older text format is Latin-1, which agrees with UTF-8 only on ASCII.
std::vector<Atom> offeredTargets() {
    std::vector<Atom> targets{owner->connection.atom("TARGETS"), owner->utf8};
    if (copiedText && std::ranges::all_of(*copiedText, isAscii))
        targets.push_back(XA_STRING);
    return targets;
}

void answer(const XSelectionRequestEvent& request) {
    const Atom property = request.property != None ? request.property : request.target;
    const std::vector<Atom> targets = offeredTargets();
    const auto store = [&](Atom type, int bits, const void* data, std::size_t count) {
        XChangeProperty(owner->display, request.requestor, property, type, bits, PropModeReplace,
                        static_cast<const unsigned char*>(data), static_cast<int>(count));
        return property;
    };

    XEvent reply{.xselection = {SelectionNotify, 0, True, owner->display, request.requestor, request.selection,
                                request.target, None, request.time}};
    if (request.target == targets[0])
        reply.xselection.property = store(XA_ATOM, 32, targets.data(), targets.size());
    else if (copiedText && std::ranges::find(targets, request.target) != targets.end())
        reply.xselection.property = store(request.target, 8, copiedText->data(), copiedText->size());
    XSendEvent(owner->display, request.requestor, False, NoEventMask, &reply);
    XFlush(owner->display);
}

// The owner may be hung, or be the host itself, whose thread this is. So the wait is short.
bool awaitReply(const Party& reader, XEvent& reply) {
    constexpr std::chrono::milliseconds patience{500};
    const auto deadline = tickCount() + patience;
    while (!XCheckTypedWindowEvent(reader.display, reader.window, SelectionNotify, &reply)) {
        const auto remaining = deadline - tickCount();
        if (remaining.count() <= 0)
            return false;
        pollfd socket{XConnectionNumber(reader.display), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(remaining.count()));
    }
    return true;
}

// Nothing for a text so long that it comes in instalments.
std::optional<std::string> textOfProperty(const Party& reader, Atom property) {
    constexpr long mostWords = 1 << 18;
    Atom type = None;
    int bits = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(reader.display, reader.window, property, 0, mostWords, True, AnyPropertyType, &type, &bits,
                       &count, &remaining, &data);
    const std::unique_ptr<unsigned char, decltype(&XFree)> bytes(data, XFree);
    if (!bytes || bits != 8)
        return std::nullopt;
    const std::string text(data, data + count);
    return type == XA_STRING ? utf8FromLatin1(text) : text;
}

} // namespace

std::optional<std::string> readClipboard() {
    const Party reader;
    if (!reader.display)
        return std::nullopt;

    const XWindowId holder = XGetSelectionOwner(reader.display, reader.clipboard);
    if (holder == None || (owner && holder == owner->window))
        return copiedText;

    for (const Atom target : {reader.utf8, XA_STRING}) {
        XEvent reply;
        XConvertSelection(reader.display, reader.clipboard, target, reader.clipboard, reader.window, CurrentTime);
        if (!awaitReply(reader, reply))
            break;
        if (reply.xselection.property != None)
            return textOfProperty(reader, reply.xselection.property);
    }
    return std::nullopt;
}

bool writeClipboard(std::string_view text) {
    owner = std::make_unique<Party>();
    if (!owner->display) {
        owner.reset();
        return false;
    }

    copiedText = text;
    owner->connection.listen([](const XEvent& event) {
        if (event.type == SelectionRequest)
            answer(event.xselectionrequest);
        else if (event.type == SelectionClear)
            copiedText.reset();
    });
    XSetSelectionOwner(owner->display, owner->clipboard, owner->window, CurrentTime);
    return XGetSelectionOwner(owner->display, owner->clipboard) == owner->window;
}

void giveUpClipboard() {
    owner.reset();
}

} // namespace sonadrift::os
