#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Command.h"

namespace {

namespace fs = std::filesystem;

class DataBaker : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    ~DataBaker() override { fs::remove_all(_folder); }

    CommandResult Bake(Files files) {
        files.merge(Files{{"tables/Pets.json", R"([{"name": "@cat"}])"},
                          {"texts/en/a.json", R"({"10": "Ten", "9": "Nine", "cat": "Cat"})"},
                          {"texts/kr/a.json", R"({"10": "십", "9": "구", "cat": "고양이"})"}});
        fs::remove_all(_folder);
        for (const auto& [name, text] : files) {
            fs::create_directories((_folder / name).parent_path());
            std::ofstream(_folder / name) << text;
        }
        return RunCommand(DATA_BAKER " " + _folder.string() + " " + (_folder / "out").string());
    }

    std::string Baked(const std::string& file) const {
        std::ifstream in(_folder / "out" / file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    fs::path _folder = fs::temp_directory_path() / ("velmora-data-" + std::to_string(getpid()));
};

TEST_F(DataBaker, WritesAFolderForEachLanguage) {
    ASSERT_TRUE(Bake({{"tables/One.json", R"({"names": ["@cat", "dog"]})"}}).succeeded);
    EXPECT_EQ(Baked("en/Init.json"), R"({"FileName":["ContentText.json","One.json","Pets.json"]})");
    EXPECT_EQ(Baked("en/ContentText.json"), R"({"index":[9,10],"text":["Nine","Ten"]})");
    EXPECT_EQ(Baked("en/One.json"), R"({"names":["Cat","dog"]})");
    EXPECT_EQ(Baked("kr/Pets.json"), R"({"Array":[{"name":"고양이"}]})");
}

TEST_F(DataBaker, NamesTheFileOfAMistake) {
    for (auto [file, text] : {std::pair{"texts/en/b.json", R"({"cat": "Again"})"},
                              {"texts/kr/b.json", R"({"11": "Only here"})"},
                              {"texts/en/a.json", R"({"10": "", "9": "", "cat": "", "9": ""})"},
                              {"tables/Bad.json", R"([{"name": "@nobody"}])"},
                              {"tables/Bad.json", "[{"}}) {
        const CommandResult result = Bake({{file, text}});
        EXPECT_FALSE(result.succeeded) << text;
        EXPECT_THAT(result.output, testing::HasSubstr(file));
    }
}

}  // namespace
