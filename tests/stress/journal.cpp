/*
 * Keeps the list of steps and prints it when the process is about to end badly. An exception
 * handler, an abort handler and a watchdog thread all lead to the same exit, the first two by way
 * of a static pointer to the current journal. One lock guards the text and the finished flag,
 * which the watchdog shares with the thread that takes the steps.
 */
#include "stress/journal.h"

#include <csignal>
#include <iostream>
#include <sstream>

namespace glyphor::test {
namespace {

// Far beyond any honest step, even on a busy machine.
constexpr std::chrono::seconds kHang{60};

// As a module and an offset, for addr2line.
std::string Place(void* address) {
    HMODULE module = nullptr;
    char name[MAX_PATH] = "";
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<const char*>(address), &module);
    if (module != nullptr) GetModuleFileNameA(module, name, MAX_PATH);
    std::ostringstream place;
    // An address of 0x401234 in a module loaded at 0x400000 gives +0x1234. Outside any module the
    // name is empty and the offset is the whole address.
    place << name << "+0x" << std::hex << uintptr_t(address) - uintptr_t(module);
    return place.str();
}

}  // namespace

Journal::Journal(std::string title)
    : text_(std::move(title)),
      handler_(AddVectoredExceptionHandler(TRUE, OnException)),
      watchdog_(&Journal::WatchForHang, this) {
    current_ = this;
    std::signal(SIGABRT, [](int) { current_->Die("A failed assertion"); });
}

Journal::~Journal() {
    // The handlers go first, as they reach this journal through the static pointer.
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(handler_);
    {
        const std::lock_guard guard(lock_);
        finished_ = true;
    }
    changed_.notify_one();
    // The thread uses the members, so it must have ended before they are destroyed.
    watchdog_.join();
}

void Journal::Note(const std::string& step) {
    const std::lock_guard guard(lock_);
    // Each note makes the text longer, and the watchdog takes that as its sign of life.
    text_ += "\n  " + step;
    changed_.notify_one();
}

std::string Journal::Text() const {
    const std::lock_guard guard(lock_);
    return text_;
}

// It comes before every other handler, so a fault counts even where the system would swallow it.
LONG CALLBACK Journal::OnException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const std::string place = " at " + Place(record.ExceptionAddress);
    switch (record.ExceptionCode) {
        case EXCEPTION_ILLEGAL_INSTRUCTION: current_->Die("Undefined behaviour" + place);
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_OVERFLOW:
        case EXCEPTION_STACK_OVERFLOW: current_->Die("A crash" + place);
        // Other exceptions, C++ ones among them, go on to their usual handlers.
        default: return EXCEPTION_CONTINUE_SEARCH;
    }
}

void Journal::Die(const std::string& cause) const {
    // The flush matters, because TerminateProcess writes out no buffers.
    std::cout << Text() << '\n' << cause << " in the last of these steps" << std::endl;
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::_Exit(EXIT_FAILURE);
}

void Journal::WatchForHang() {
    std::unique_lock guard(lock_);
    while (!finished_) {
        const size_t length = text_.size();
        if (changed_.wait_for(guard, kHang, [&] { return finished_ || text_.size() != length; })) continue;
        // Die calls Text, which takes this same lock and would otherwise wait for ever.
        guard.unlock();
        Die("A hang");
    }
}

}  // namespace glyphor::test
