/*
 * Lets a host subscribe to the control's events and property changes, and calls the property
 * subscribers. The host finds a point by its interface, passes a sink to Advise and later gives
 * the cookie back to Unadvise. Around a bound property's change, the control first asks the sinks
 * for permission and afterwards tells them.
 */
#include "framework/connection_point.h"

#include "framework/enumerator.h"
#include "framework/ole_control.h"

namespace glyphor {
namespace {

CONNECTDATA HandOutConnection(ConnectionPoint::Connection connection) {
    // Detach passes the copy's reference to the caller, who must release it.
    return {connection.sink.Detach(), connection.cookie};
}

IConnectionPoint* HandOutPoint(ComPtr<IConnectionPoint> point) {
    return point.Detach();
}

IPropertyNotifySink& PropertySink(const ConnectionPoint::Connection& connection) {
    // Valid only for sinks of propertyPoint_: Advise stored the pointer that QueryInterface gave
    // for that point's interface.
    return static_cast<IPropertyNotifySink&>(*connection.sink.Get());
}

}  // namespace

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID wanted, void** out) {
    return Answer<IConnectionPoint>(this, wanted, out);
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return Produce(container, [&] { return ComPtr<IConnectionPointContainer>(&container_).Detach(); });
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    return Produce(cookie, [&] {
        if (sink == nullptr) throw COleException{E_POINTER};
        ComPtr<IUnknown> outgoing;
        if (FAILED(sink->QueryInterface(outgoing_, reinterpret_cast<void**>(outgoing.GetAddressOf())))) {
            throw COleException{CONNECT_E_CANNOTCONNECT};
        }
        // Cookies count up from 1, so a new sink does not get the cookie of one just removed, and
        // 0 is left for failure.
        connections_.push_back({outgoing, ++lastCookie_});
        return lastCookie_;
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
    const auto connection = std::ranges::find(connections_, cookie, &Connection::cookie);
    if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
    const Connection releasedLast = *connection;  // a dying sink may call back
    connections_.erase(connection);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    using List = Enumerator<IEnumConnections, Connection, HandOutConnection>;
    return Produce(connections, [&] { return new List(connections_); });
}

STDMETHODIMP COleControl::EnumConnectionPoints(IEnumConnectionPoints** points) {
    using List = Enumerator<IEnumConnectionPoints, ComPtr<IConnectionPoint>, HandOutPoint>;
    return Produce(points, [&] { return new List({&eventPoint_, &propertyPoint_}); });
}

STDMETHODIMP COleControl::FindConnectionPoint(REFIID outgoing, IConnectionPoint** point) {
    return Produce(point, [&] {
        for (ConnectionPoint* candidate : {&eventPoint_, &propertyPoint_}) {
            // The conversion to ComPtr adds a reference, which is counted on the control itself
            // and goes to the caller.
            if (candidate->Outgoing() == outgoing) return HandOutPoint(candidate);
        }
        throw COleException{CONNECT_E_NOCONNECTION};
    });
}

void COleControl::BoundPropertyRequestEdit(DISPID id) {
    for (const auto& connection : propertyPoint_.Connections()) {
        // One S_FALSE is enough to refuse, and later sinks are not asked. Any other result, even a
        // failure, counts as consent.
        if (PropertySink(connection).OnRequestEdit(id) == S_FALSE) throw COleException{CTL_E_SETNOTSUPPORTED};
    }
}

void COleControl::BoundPropertyChanged(DISPID id) {
    for (const auto& connection : propertyPoint_.Connections()) PropertySink(connection).OnChanged(id);
}

}  // namespace glyphor
