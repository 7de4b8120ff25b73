#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"

namespace Rux2App::Town {

/// The town's bus: its objects raise these, and the town's controller listens. The events are static, so that every
/// handler a layout hands out raises the same ones; a raise with nobody listening does nothing.
class TownEventHandler : public engine::Component {
public:
    static inline engine::Event<engine::Node*> OnCharaClickEvent;
    static inline engine::Event<> OnNotifyListAddEvent;
    static inline engine::Event<> OnNotifyListRemoveEvent;
    static inline engine::Event<Model::StampData> OnStampPutEvent;
    static inline engine::Event<> OnStampCancelEvent;
    static inline engine::Event<std::string, int> OnDialogReturnEvent;
    static inline engine::Event<std::string, engine::Values> OnCallDialogEvent;

    void OnCharaClick(engine::Node* target) { OnCharaClickEvent.raise(target); }
    void OnNotifyListAdd() { OnNotifyListAddEvent.raise(); }
    void OnNotifyListRemove() { OnNotifyListRemoveEvent.raise(); }
    /// A window has closed, with its label and its answer.
    void OnDialogReturn(const std::string& label, int ret) { OnDialogReturnEvent.raise(label, ret); }
    /// Asks the town to open one of its dialogs by label.
    void OnCallDialog(const std::string& label, const engine::Values& parameter) {
        OnCallDialogEvent.raise(label, parameter);
    }
    void OnStampPut(const Model::StampData& stamp) { OnStampPutEvent.raise(stamp); }
    void OnStampCancel() { OnStampCancelEvent.raise(); }
};

/// A character's holder hears that a like reached it, and that its effect is over.
class ILikeGetter {
public:
    virtual ~ILikeGetter() = default;
    virtual void OnGetLikeStart() = 0;
    virtual void OnGetLikeEnd() = 0;
};

/// A character's holder keeps the one stamp it shows.
class IStamper {
public:
    virtual ~IStamper() = default;
    virtual void OnStampStart(engine::Node& stamp) = 0;
    virtual void OnStampDelete() = 0;
    virtual void OnStampEnd() = 0;
};

}  // namespace Rux2App::Town
