/*
 * Edits one movement group as a panel of text fields above a list of entry rows. The list page
 * that owns it calls Init first, then SetMovementData, and SetGroupData last when there is a saved
 * group to show. After that the panel reports clicks and height changes through its two signals,
 * and the page reads the group back with GetGroupData.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "foundation/framework/ViewElement.h"
#include "tools/editor/MovementGroupElement.h"
#include "tools/editor/SelectableRows.h"

/// One group on the editor's group page: its name, index and loop, above a row for each entry that folds away.
class MovementGroupExpandPanel : public engine::Component {
public:
    enum class MovementGroupElementType { Name, Index, LoopStart, LoopEnd, LoopCount };

    /// Its height has changed.
    engine::Signal<> OnRefreshLayout;
    engine::Signal<> OnClickPanel;

    void Init();
    // The list is shared, not copied, so steps that the page adds or removes later are seen here
    // too. It is const here, so the panel can read the list but not add to it or take from it.
    void SetMovementData(std::shared_ptr<const Tovren::Movement::StepRecords> datas) {
        _movementDatas = std::move(datas);
    }

    void SetGroupData(const Tovren::Movement::MovementGroupData& data);
    /// With the entries of the rows, in their order.
    const Tovren::Movement::MovementGroupData& GetGroupData();

    void InstantiateGroupElement(std::optional<Tovren::Movement::MovementOrderData> orderData);
    void ResizeElementRectY(float sizeY);
    // The shared list gives no notice of a change, so the owner calls this after each one.
    void UpdateGroupElements();

    // SelectableRows paints the panel through this, and uses SetAlpha and AnchorPosition to clear
    // panels that are far from view.
    void SetPanelColor(engine::Color color) { _panelImage->SetColor(color); }
    void SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }
    engine::Vec2 AnchorPosition() const { return Node().AnchoredPosition(); }

private:
    using Row = Tovren::Movement::MovementGroupElement;

    static constexpr float kRowHeight = 80.0f;
    static constexpr float kFoldedHeight = 220.0f;

    void ConnectButtons();
    engine::TextField& TakeField(MovementGroupElementType type, const std::string& path);
    void BindNumber(MovementGroupElementType type, const std::string& path, int& member);
    void ToggleRows();

    engine::Template _groupElement;
    ViewElement<engine::Node> _objElements;
    SelectableRows<Row> _groupElements{&Row::SetElementColor, engine::Color::Rgb(0xb4b4b4)};
    std::shared_ptr<const Tovren::Movement::StepRecords> _movementDatas;
    Tovren::Movement::MovementGroupData _groupData;
    std::map<MovementGroupElementType, engine::Handle<engine::TextField>> _groupElementInputFields;
    engine::Handle<engine::Node> _elementRect;
    engine::Handle<engine::Image> _panelImage;
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    ENGINE_FIELDS(Component, _groupElement)
};
