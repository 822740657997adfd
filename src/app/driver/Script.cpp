/*
 * Passes each line to the driver and writes its outcome as "ok", with a value if there is one, or
 * "error" with a message. Each answer is flushed before the next line is read.
 */
#include "app/driver/Script.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

#include "engine/data/Text.h"

namespace app {

void RunCommands(Driver& driver, std::istream& commands, std::ostream& answers, OnError onError) {
    std::string line;
    for (int number = 1; !engine::Application::IsQuitting() && std::getline(commands, line); ++number) {
        // Blank lines and comments get no answer, but still count in the line number.
        if (Words words(line); words.IsEmpty() || words.TakeRest().starts_with('#')) continue;
        try {
            std::optional<engine::Json> value = driver.Execute(line);
            answers << (value ? "ok " + value->Dump() : "ok") << std::endl;
        } catch (const engine::Error& error) {
            bool stops = onError == OnError::Stop || dynamic_cast<const engine::AuthoringError*>(&error);
            // A line break inside the message would split the answer in two.
            std::string message = engine::ReplaceAll(error.what(), "\n", " ");
            if (stops) message = fmt::format("line {}: {}", number, message);
            answers << "error " << message << std::endl;
            if (stops) throw engine::Error(message);
        }
    }
}

}  // namespace app
