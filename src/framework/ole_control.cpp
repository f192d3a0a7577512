#include "framework/ole_control.h"

namespace glyphor {

// The control's own identity and reference count. The control's interfaces all defer to the outer object,
// and that is this one unless the control is aggregated.
class COleControl::InnerUnknown final : public ComObject<IUnknown> {
public:
    explicit InnerUnknown(std::unique_ptr<COleControl> control) : control_(std::move(control)) {}

    STDMETHODIMP QueryInterface(REFIID wanted, void** out) override {
        if (wanted == IID_IUnknown) return ComObject::QueryInterface(wanted, out);
        return Answer<IDispatch, IProvideClassInfo, IProvideClassInfo2, IConnectionPointContainer, IOleObject,
                      IOleControl, ISpecifyPropertyPages, IOleInPlaceObject, IOleInPlaceActiveObject, IViewObject,
                      IViewObject2, IDataObject, IPersistStreamInit, IPersistStorage, IPersistPropertyBag>(
            control_.get(), Synonym(wanted), out);
    }

private:
    // What the control lets go of as it dies may take a reference to it and give it back.
    ~InnerUnknown() override {
        AddRef();
        control_.reset();
    }

    // The interface that stands in for one that several others extend, or that has no C++ type.
    const IID& Synonym(const IID& wanted) const {
        if (wanted == control_->class_.dispatchId) return IID_IDispatch;
        if (wanted == IID_IPersist) return IID_IPersistStreamInit;
        if (wanted == IID_IOleWindow) return IID_IOleInPlaceObject;
        return wanted;
    }

    std::unique_ptr<COleControl> control_;
};

ComPtr<IUnknown> COleControl::Launch(std::unique_ptr<COleControl> control, IUnknown* outer) {
    COleControl& launched = *control;
    const auto inner = MakeObject<InnerUnknown>(std::move(control));
    launched.outer_ = outer != nullptr ? outer : inner.Get();
    launched.OnResetState();
    return inner.Get();
}

COleControl::COleControl(const ControlClass& controlClass)
    : class_(controlClass),
      eventPoint_(*this, controlClass.eventsId),
      propertyPoint_(*this, IID_IPropertyNotifySink),
      font_([this] { OnFontChanged(); }) {
    Check(CreateOleAdviseHolder(objectAdvises_.GetAddressOf()));
}

COleControl::~COleControl() {
    DestroyControlWindow();
}

}  // namespace glyphor
