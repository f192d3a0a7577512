#pragma once

#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace glyphor::test {

// The steps taken so far. If the program crashes, traps or hangs while a journal exists, it is printed and the
// program ends. There is one at a time.
class Journal {
public:
    explicit Journal(std::string title);
    Journal(const Journal&) = delete;
    ~Journal();

    // To be called before the step is taken.
    void Note(const std::string& step);
    std::string Text() const;

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception);
    [[noreturn]] void Die(const std::string& cause) const;
    void WatchForHang();

    static inline Journal* current_ = nullptr;

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::string text_;
    bool finished_ = false;
    void* handler_;
    std::thread watchdog_;
};

}  // namespace glyphor::test
