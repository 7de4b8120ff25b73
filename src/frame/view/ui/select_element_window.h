#pragma once

#include "engine/core/event.h"
#include "frame/view/ui/element_list_dialog.h"

namespace Rux2App::UI::Dialogs {

/// A list of toggles of which one at most is on, with an accept button. It reports the choice only when it differs
/// from the one it started with.
template <class ToggleType, class DataType>
class SelectElementWindow : public ElementListDialog<ToggleType, DataType> {
public:
    engine::Handle<engine::Button> AcceptButton;
    /// Hears the index chosen.
    engine::Event<int> SelectedEvent;
    int StartSelectedElement = -1;
    int CurrentSelectedElement = -1;

    void Setup() override {
        ElementListDialog<ToggleType, DataType>::Setup();
        if (AcceptButton)
            AcceptButton->onClick.add(*this, [this] {
                UIWindow::PlaySE(UIWindow::SE_OK);
                Accept();
            });
    }

    /// The choice it starts with; a valid index is switched on as if tapped.
    SelectElementWindow& SetCurrentElement(int elem) {
        StartSelectedElement = elem;
        if (elem >= 0 && elem < int(this->Elements.size()) && this->Elements[std::size_t(elem)])
            this->Elements[std::size_t(elem)]->ControlComponent()->setIsOn(true);
        return *this;
    }
    SelectElementWindow& AddSelectAction(std::function<void(int)> action) {
        SelectedEvent.add(std::move(action));
        return *this;
    }
    /// Reports a changed choice, then closes.
    void Accept() {
        if (CurrentSelectedElement != StartSelectedElement) SelectedEvent.raise(CurrentSelectedElement);
        this->Close();
    }

protected:
    void ElementAdded(ToggleType& element, int n) override {
        ElementListDialog<ToggleType, DataType>::ElementAdded(element, n);
        auto* toggle = element.ControlComponent();
        if (!toggle) return;
        toggle->setIsOn(false);
        toggle->onValueChanged.add(*this, [this, n](bool on) {
            if (!on) return;
            if (n != CurrentSelectedElement) {
                const int last = CurrentSelectedElement;
                CurrentSelectedElement = n;
                if (last >= 0 && last < int(this->Elements.size()) && this->Elements[std::size_t(last)])
                    this->Elements[std::size_t(last)]->ControlComponent()->setIsOn(false);
                ElementSelected(n);
            }
            UIWindow::PlaySE(UIWindow::SE_Choice);
        });
    }
    /// Heard when an element becomes the choice.
    virtual void ElementSelected(int) {}
};

}  // namespace Rux2App::UI::Dialogs
