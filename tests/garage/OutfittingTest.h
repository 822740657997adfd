#pragma once

#include "battle/BattleComponents.h"
#include "battle/ship/AirplaneManager.h"
#include "engine/ui/ScrollView.h"
#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"
#include "garage/GarageComponents.h"
#include "garage/inventory/InventoryImgScrollBtn.h"
#include "platform/Preferences.h"
#include "screens/WidgetTest.h"
#include "screens/views/UiView.h"

/// The real ships beside a canvas, for the screens that fit a ship out.
class OutfittingTest : public WidgetTest {
protected:
    using Row = InventoryImgScrollBtn;

    OutfittingTest() {
        RegisterBattleComponents(Registry());
        RegisterGarageComponents(Registry());
        engine::Template::Find("MainCamera").Instantiate();
        ships = engine::Template::Find("ship/AirplaneManagerWithCameras").Instantiate<AirplaneManager>();
        Await(ships->Init());
    }

    /// A screen with its panels, set up as the scene's root does. Their messages are heard as "popup" and the type.
    template <class T>
    T& Open(std::string_view id) {
        T& screen = Make<T>(id);
        for (const auto& view : screen.Node().template FindAllInChildren<UiView>(engine::Search::All)) {
            Await(view->Init());
            Note(view->OnShowCommonView, "popup");
        }
        return screen;
    }

    void Launch(AirplaneType type) {
        ships->CreateAirplane(type);
        ships->ResetPilot();
        Step(2);
    }

    const SpaceshipData& RecordOf(const AirplaneBase& ship) {
        return ships->SpaceshipData.At(static_cast<int>(ship.Type()));
    }

    /// In the order shown.
    std::vector<engine::Handle<Row>> Rows() {
        Step(2);
        return canvas.Node().FindAllInChildren<Row>();
    }

    /// The inventory positions as listed, with "*" for the badge and "!" for the padlock.
    std::string Listed() {
        std::vector<std::string> words;
        for (const auto& row : Rows())
            words.push_back(fmt::format("{}{}{}", row->InventoryIndex, row->IsBatch() ? "*" : "",
                                        row->HasLockBtn && row->IsLock() ? "!" : ""));
        return fmt::format("{}", fmt::join(words, " "));
    }

    /// Opens the panel of an inventory position, having closed one that would be in the way.
    void Choose(int position) {
        if (At<engine::Button>("Button/Back").IsLive()) Press("Button/Back");
        for (const auto& row : Rows()) {
            if (row->InventoryIndex != position) continue;
            row->Node().FindInParents<engine::ScrollView>()->Reveal(row->Node());
            Tap(*row);
        }
    }

    void Press(const std::string& path) { Tap(At<engine::Button>(path)); }

    static std::string CopyOf(const std::string& key) {
        return platform::Preferences::GetString(StoredText::CopyKey(key), "");
    }

    engine::Handle<AirplaneManager> ships;
    /// The inventory text that was last announced.
    std::string stored;
};
