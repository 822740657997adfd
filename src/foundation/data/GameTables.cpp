#include "foundation/data/GameTables.h"

namespace {

/// The files that a check looks at.
class CandidateFiles : public GameTables {
public:
    explicit CandidateFiles(std::map<std::string, std::string> files) { _data = std::move(files); }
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

void GameDataChecks::RunAll(std::map<std::string, std::string> files) const {
    const CandidateFiles candidate(std::move(files));
    for (const auto& [file, checks] : _checks)
        for (const Check& check : checks) check(candidate);
}
