#pragma once

#include <vector>

#include "framework/com.h"

namespace glyphor {

// One outgoing interface. It is part of its container and shares that object's reference count.
class ConnectionPoint final : public IConnectionPoint {
public:
    struct Connection {
        ComPtr<IUnknown> sink;  // points to the outgoing interface
        DWORD cookie;
    };

    ConnectionPoint(IConnectionPointContainer& container, const IID& outgoing)
        : container_(container), outgoing_(outgoing) {}

    const IID& Outgoing() const { return outgoing_; }

    // A copy, because a sink may disconnect while it is being called.
    std::vector<Connection> Connections() const { return connections_; }

    STDMETHODIMP QueryInterface(REFIID wanted, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }
    STDMETHODIMP GetConnectionInterface(IID* outgoing) override { return Give(outgoing, outgoing_); }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    IConnectionPointContainer& container_;
    const IID& outgoing_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
};

}  // namespace glyphor
