#pragma once

#include <algorithm>
#include <vector>

#include "framework/com.h"

namespace glyphor {

// Any of COM's IEnum interfaces over a list of its own. `HandOut` makes the caller's copy of a stored item.
template <class Interface, class Stored, auto HandOut>
class Enumerator final : public ComObject<Interface> {
public:
    using Item = std::invoke_result_t<decltype(HandOut), Stored>;

    explicit Enumerator(std::vector<Stored> items, size_t position = 0)
        : items_(std::move(items)), position_(position) {}

    STDMETHODIMP Next(ULONG wanted, Item* out, ULONG* fetched) override {
        if (out == nullptr || (fetched == nullptr && wanted != 1)) return E_POINTER;
        const size_t count = std::min<size_t>(wanted, items_.size() - position_);
        std::transform(items_.begin() + position_, items_.begin() + position_ + count, out, HandOut);
        if (fetched != nullptr) *fetched = count;
        return Skip(wanted);
    }

    STDMETHODIMP Skip(ULONG count) override {
        const size_t wanted = position_ + count;
        position_ = std::min(wanted, items_.size());
        return position_ == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** out) override {
        return Produce(out, [&] { return new Enumerator(items_, position_); });
    }

private:
    std::vector<Stored> items_;
    size_t position_;
};

}  // namespace glyphor
