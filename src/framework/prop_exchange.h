#pragma once

#include <cstdint>
#include <string>

#include "framework/font_holder.h"
#include "framework/picture_holder.h"
#include "framework/variant.h"

namespace glyphor {

// Moves a control's persisted properties to or from one kind of store, so that one routine serves to save,
// to load and to reset. When loading, a key that the store lacks takes its default.
class CPropExchange {
public:
    using Key = const wchar_t*;

    explicit CPropExchange(bool loading) : loading_(loading) {}
    virtual ~CPropExchange() = default;

    bool IsLoading() const { return loading_; }

    // Value is int16_t, int32_t, float, or a std::string, which may hold any bytes.
    template <class Value>
    void Exchange(Key key, Value& value, const std::type_identity_t<Value>& byDefault) {
        if (!Transfer(key, value)) value = byDefault;
    }

    // Stored as a Boolean, though a store that can keeps the low byte.
    void ExchangeBool(Key key, int32_t& value, int32_t byDefault) {
        if (!TransferBool(key, value)) value = byDefault;
    }

    // False when loading found no font, which leaves `font` as it is.
    virtual bool ExchangeFont(Key, CFontHolder&) { return false; }
    virtual void ExchangePicture(Key, CPictureHolder& picture) {
        if (loading_) picture.CreateEmpty();
    }

    // False when loading found no value. This class itself finds none, and so loads the defaults.
    virtual bool Transfer(Key, int16_t&) { return false; }
    virtual bool Transfer(Key, int32_t&) { return false; }
    virtual bool Transfer(Key, float&) { return false; }
    virtual bool Transfer(Key, std::string&) { return false; }
    virtual bool TransferBool(Key, int32_t&) { return false; }

private:
    bool loading_;
};

// The binary form: the values in the order of their exchange, without keys. It leaves a picture out, because
// reading one back would hand bytes that nobody has checked to the system's image decoders.
class CArchivePropExchange final : public CPropExchange {
public:
    CArchivePropExchange() : CPropExchange(false) {}

    // Takes one archive from the stream, and no more. Throws when it is cut or damaged.
    explicit CArchivePropExchange(IStream& stream);

    // What has been saved, as it goes into a stream: a length, the values, and their CRC-32.
    std::string Sealed() const;

    bool ExchangeFont(Key key, CFontHolder& font) override;
    bool Transfer(Key, int16_t& value) override;
    bool Transfer(Key, int32_t& value) override;
    bool Transfer(Key, float& value) override;
    bool Transfer(Key, std::string& value) override;
    bool TransferBool(Key, int32_t& value) override;

private:
    template <class Value>
    bool TransferPlain(Value& value);
    template <class Text>
    bool TransferText(Text& text);
    void TransferBytes(void* bytes, size_t count);
    void RequireBytes(size_t count) const;

    std::string values_;
    size_t position_ = 0;
};

// Named values in a container's property bag.
class CPropbagPropExchange final : public CPropExchange {
public:
    CPropbagPropExchange(IPropertyBag& bag, bool loading, IErrorLog* errors = nullptr)
        : CPropExchange(loading), bag_(bag), errors_(errors) {}

    bool ExchangeFont(Key key, CFontHolder& font) override;
    void ExchangePicture(Key key, CPictureHolder& picture) override;
    bool Transfer(Key key, int16_t& value) override;
    bool Transfer(Key key, int32_t& value) override;
    bool Transfer(Key key, float& value) override;
    bool Transfer(Key key, std::string& value) override;
    bool TransferBool(Key key, int32_t& value) override;

private:
    template <class Number>
    bool TransferNumber(Key key, Number& value);
    template <class Interface>
    ComPtr<Interface> TransferObject(Key key, Interface* object);
    bool TransferVariant(Key key, Variant& value);

    IPropertyBag& bag_;
    IErrorLog* errors_;
};

}  // namespace glyphor
