#pragma once

/// The scenes that the game moves between.
namespace SceneNames {

inline constexpr const char* kConsent = "GdprScene";
inline constexpr const char* kLoading = "LoadScene";
inline constexpr const char* kPrologue = "PrologScene";
inline constexpr const char* kChapterSelect = "MainScene";
inline constexpr const char* kGame = "GameScene";

}  // namespace SceneNames
