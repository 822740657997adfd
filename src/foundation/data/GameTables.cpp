#include "foundation/data/GameTables.h"

namespace {

/// The one file that a check looks at.
class CandidateFile : public GameTables {
public:
    CandidateFile(const std::string& file, std::string text) { _data.emplace(file, std::move(text)); }
};

}  // namespace

void GameTables::Read(const std::string& file, const std::function<void(const engine::Json&)>& read) const {
    const auto text = _data.find(file);
    if (text == _data.end()) ThrowUnusable(file, "it is missing");
    try {
        read(engine::Json::Parse(text->second));
    } catch (const engine::JsonError& error) {
        ThrowUnusable(file, error.what());
    }
}

void GameTables::ThrowUnusable(const std::string& file, const std::string& reason) {
    throw engine::Error(fmt::format("{} cannot be used: {}", file, reason));
}

void GameDataChecks::Run(const std::string& file, std::string text) const {
    const auto checks = _checks.find(file);
    if (checks == _checks.end()) return;
    const CandidateFile candidate(file, std::move(text));
    for (const Check& check : checks->second) check(candidate);
}
