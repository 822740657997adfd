#include "engine/draw/device/GraphicsDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr float kSmallestWindowScale = 0.25f;
/// A hidden display's frames have the size of its screenshots.
constexpr Vec2 kHiddenWindowSize{720.0f, 1280.0f};

[[noreturn]] void ThrowNoDisplay(std::string_view reason) {
    throw Error(fmt::format("there is no display to draw on: {}", reason));
}

/// SDL falls back on drivers that show nothing, which is only right when the user has asked for one.
bool HasFallenBack() {
    std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && *wanted);
}

/// Null leaves the choice to SDL. Wayland cannot work without its folder, and would print a complaint.
const char* WindowDriver() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("XDG_RUNTIME_DIR") ? nullptr : "x11";
}

SDL_Window* OpenWindow(Display::Kind kind, const std::string& title) {
    bool isHidden = kind == Display::Kind::Hidden;
    if (!isHidden && HasFallenBack()) ThrowNoDisplay("neither X11 nor Wayland is running");

    Vec2 smallest = kScreenSize * kSmallestWindowScale;
    Vec2 size = isHidden ? kHiddenWindowSize : smallest;
    if (SDL_Rect desktop; !isHidden && SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        size = kScreenSize * std::clamp(desktop.h * kShareOfDesktop / kScreenSize.y, kSmallestWindowScale, 1.0f);

    Uint32 flags = SDL_WINDOW_OPENGL | (isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          RoundToInt(size.x), RoundToInt(size.y), flags);
    if (!window) ThrowNoDisplay(SDL_GetError());
    SDL_SetWindowMinimumSize(window, ToInt(smallest.x), ToInt(smallest.y));
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window, Display::Kind kind) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (kind == Display::Kind::Window) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) ThrowNoDisplay(SDL_GetError());
    return renderer;
}

}  // namespace

GraphicsDevice::Video::Video(Display::Kind kind) {
    bool isHidden = kind == Display::Kind::Hidden;
    // Nobody reads a hidden display's events, so SDL must not turn SIGTERM into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isHidden ? "1" : "0");
    const char* driver = isHidden ? "offscreen" : WindowDriver();
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) ThrowNoDisplay(SDL_GetError());
}

GraphicsDevice::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsDevice::GraphicsDevice(Display::Kind kind, const std::string& title)
    : _video(kind),
      _window(OpenWindow(kind, title), SDL_DestroyWindow),
      _renderer(OpenRenderer(_window.get(), kind), SDL_DestroyRenderer),
      _textures(*_renderer) {
    if (SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlending()) != 0) ThrowNoDisplay(SDL_GetError());
}

Vec2 GraphicsDevice::WindowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 GraphicsDevice::OutputSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void GraphicsDevice::BeginFrame() {
    _textures.Sweep();
    _drawCalls = 0;
}

void GraphicsDevice::DrawToTexture(const DrawList& list, const Texture& texture) {
    Draw(list, _textures.TargetFor(texture, list.TargetSize()), SDL_ALPHA_TRANSPARENT);
}

void GraphicsDevice::DrawToWindow(const DrawList& list) {
    Draw(list, nullptr, SDL_ALPHA_OPAQUE);
    SDL_RenderPresent(_renderer.get());
}

Bitmap GraphicsDevice::DrawToBitmap(const DrawList& list) {
    DeviceTexture target = _textures.Create(SDL_TEXTUREACCESS_TARGET, list.TargetSize());
    Draw(list, target.get(), SDL_ALPHA_OPAQUE);
    Bitmap bitmap = Bitmap::Blank(ToInt(list.TargetSize().x), ToInt(list.TargetSize().y));
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.RowBytes()))
        throw Error(fmt::format("the picture cannot be read back: {}", SDL_GetError()));
    return bitmap;
}

void GraphicsDevice::Draw(const DrawList& list, SDL_Texture* target, Uint8 backgroundAlpha) {
    SDL_Renderer* renderer = _renderer.get();
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, backgroundAlpha);
    SDL_RenderClear(renderer);

    // A clip that covers the whole target is left off, and one is only set when it changes: the software
    // renderer pays for every scissored draw and for every change of state.
    const Rect whole{Vec2(0.0f), list.TargetSize()};
    std::optional<Rect> clipSet;
    for (const auto& [state, vertices] : list.Batches()) {
        SDL_Texture* texture = _textures.For(state);
        bool isBlank = state.texture && !texture;
        // A camera may see the very picture that it is taking.
        if (isBlank || (texture && texture == target)) continue;

        bool coversWhole = glm::all(glm::lessThanEqual(state.clip.min, whole.min)) &&
                           glm::all(glm::greaterThanEqual(state.clip.max, whole.max));
        Rect wanted = coversWhole ? whole : state.clip;
        if (wanted != clipSet) {
            Vec2 clipSize = wanted.Size();
            SDL_Rect clip{ToInt(wanted.min.x), ToInt(wanted.min.y), ToInt(clipSize.x), ToInt(clipSize.y)};
            SDL_RenderSetClipRect(renderer, wanted == whole ? nullptr : &clip);
            clipSet = wanted;
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        ++_drawCalls;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Unloading it would make all that its globals hold look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
