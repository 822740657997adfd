#pragma once

#include <fmt/ranges.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/framework/ViewElement.h"
#include "screens/ScreensComponents.h"
#include "services/ServicesComponents.h"
#include "support/GameDataTest.h"

/// A canvas on which the authored popups and widgets can be built and tapped.
class WidgetTest : public GameDataTest {
protected:
    explicit WidgetTest(std::string language = "en") : GameDataTest(std::move(language)) {
        RegisterServicesComponents(Registry());
        RegisterScreensComponents(Registry());
    }

    /// An active copy of a template.
    template <class T>
    T& Make(std::string_view id) {
        engine::Node& node = engine::Template::Find(id).Instantiate(&canvas.Node());
        node.SetActive(true);
        return *node.Get<T>();
    }

    /// The same, once its `Init` has run.
    template <class T>
    T& MakeReady(std::string_view id) {
        T& made = Make<T>(id);
        if constexpr (std::is_void_v<decltype(made.Init())>) {
            made.Init();
        } else {
            Await(made.Init());
        }
        return made;
    }

    template <class T>
    T& At(const std::string& path) {
        ViewElement<T> elements;
        elements.InitViewElement(canvas.Node());
        return *elements.GetElement(path);
    }

    template <class T>
    T& Named(std::string_view name) {
        return *engine::Scene::FindNode(name)->Get<T>();
    }

    /// What the player reads there: nothing while it is hidden.
    std::string Shown(const std::string& path) {
        auto& label = At<engine::Label>(path);
        return label.IsLive() ? label.Text() : "";
    }

    void Tap(const engine::Component& widget) { TapAt(canvas.WorldToScreen(widget.Node().WorldRect().Center())); }

    static std::string Text(int id) { return TextManager::GetInstance()->GetLocalizeText(id); }
    static int Gold() { return UserData::IntData().GetValue("user_gold"); }
    static void SetGold(int gold) { UserData::IntData().SetValue("user_gold", gold); }

    /// Writes `word`, and any numbers that come with it, into what `TakeHeard` gives.
    template <class... Args>
    void Note(const engine::Signal<Args...>& signal, std::string word) {
        signal.Connect(*this, [this, word = std::move(word)](Args... args) {
            _heard.push_back((word + ... + std::to_string(static_cast<int>(args))));
        });
    }

    std::string TakeHeard() { return fmt::format("{}", fmt::join(std::exchange(_heard, {}), " ")); }

    engine::Canvas& canvas = *Build(R"({"template": "ui/Canvas"})").Get<engine::Canvas>();

private:
    std::vector<std::string> _heard;
};
