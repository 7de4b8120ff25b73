#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view/ui/ui_window.h"

/// Elements that show one data item each, and the control they are tapped through.
namespace Rux2App::UI::Elements {

template <class DataType>
class DataElement : public UIElement {
public:
    using Data = DataType;
    virtual void SetData(const DataType& data) = 0;
};

/// An element tapped through a button or a toggle.
template <class ElementType, class DataType>
class ControlDataElement : public DataElement<DataType> {
public:
    using Control = ElementType;
    engine::Handle<ElementType> _ControlComponent;
    ElementType* ControlComponent() const { return _ControlComponent.get(); }
};

template <class T>
class SpriteDataElement : public ControlDataElement<T, engine::SpritePtr> {
public:
    engine::Handle<engine::Image> ImageDataComponent;
    void SetData(const engine::SpritePtr& data) override {
        if (ImageDataComponent) ImageDataComponent->sprite = data;
    }
};

template <class T>
class StringDataElement : public ControlDataElement<T, std::string> {
public:
    engine::Handle<engine::Text> StringDataComponent;
    void SetData(const std::string& data) override {
        if (StringDataComponent) StringDataComponent->setText(data);
    }
};

class SpriteButton final : public SpriteDataElement<engine::Button> {};
class StringButton final : public StringDataElement<engine::Button> {};
class StringToggle final : public StringDataElement<engine::Toggle> {};

class SpriteToggle final : public SpriteDataElement<engine::Toggle> {
public:
    /// The picture's tint while it cannot be chosen.
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// Whether it can be chosen; one that cannot is greyed out.
    void UIElementEnabled(bool enabled) {
        if (auto* toggle = ControlComponent()) toggle->interactable = enabled;
        if (ImageDataComponent) ImageDataComponent->color = enabled ? engine::Color::white() : disabledColor;
    }
};

}  // namespace Rux2App::UI::Elements
