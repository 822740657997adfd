#include "app/MessageBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/Installation.h"
#include "engine/data/Files.h"
#include "foundation/data/GameTables.h"
#include "foundation/text/TextManager.h"
#include "platform/Refusal.h"

namespace app {

namespace {

constexpr const char* kTitle = "Velmora";

// The answers to the question at the end.
constexpr int kQuitText = 2215;
constexpr int kTryAgainText = 2216;

constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

/// A failure's message as a sentence.
std::string AsSentence(std::string failure) {
    if (!failure.empty()) failure[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(failure[0])));
    return failure + ".";
}

/// The copy of the game's texts that is built with it. A box may come before the game data have been
/// loaded, or when there is no home to load them into.
class BuiltInTexts : public GameTables {
public:
    explicit BuiltInTexts(const std::string& language) {
        try {
            const std::string code = TextManager::CodeOf(TextManager::LanguageOf(language));
            std::optional<std::string> content =
                engine::ReadFileOrFault(InstalledFolder() / "data" / code / TextManager::kTextsFile).content;
            if (!content) return;
            _data.emplace(TextManager::kTextsFile, std::move(*content));
            TextData texts = TextManager::ReadTexts(*this);
            for (std::size_t i = 0; i < texts.index.size(); ++i) _texts[texts.index[i]] = std::move(texts.text[i]);
        } catch (const engine::Error&) {
            // Then the box says it in English, which is better than no box.
        }
    }

    /// Empty when there is no such text.
    std::string Get(int id) const {
        const auto text = _texts.find(id);
        return text == _texts.end() ? std::string() : text->second;
    }

private:
    std::unordered_map<int, std::string> _texts;
};

std::string Told(const std::exception& failure, const BuiltInTexts& texts) {
    const auto* refusal = dynamic_cast<const platform::Refusal*>(&failure);
    const std::string text = refusal ? texts.Get(refusal->TextId()) : std::string();
    return text.empty() ? AsSentence(failure.what()) : platform::Filled(text, refusal->Details());
}

/// The length of the UTF-8 sequence that begins with this byte; 1 for a byte that begins none.
std::size_t SequenceLength(unsigned char first) {
    if (first >= 0xF0 && first < 0xF8) return 4;
    if (first >= 0xE0) return first < 0xF0 ? 3 : 1;
    if (first >= 0xC0) return 2;
    return 1;
}

/// How many columns the letter that begins at `at` takes: two for the wide letters of Korean, Chinese
/// and Japanese, which a box's font draws about twice as wide as a Latin one.
int ColumnsOf(std::string_view text, std::size_t at, std::size_t length) {
    if (length < 3) return 1;
    char32_t letter = static_cast<unsigned char>(text[at]) & (length == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
        letter = (letter << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    const bool isWide = (letter >= 0x1100 && letter <= 0x115F) || (letter >= 0x2E80 && letter <= 0xA4CF) ||
                        (letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0xF900 && letter <= 0xFAFF) ||
                        (letter >= 0xFF00 && letter <= 0xFF60) || (letter >= 0x20000 && letter <= 0x3FFFD);
    return isWide ? 2 : 1;
}

// On X11, SDL shows a box from a process that it forks, and waits for that. The process would take over
// the game's handlers of the ending signals, which only tell the frame loop, and nothing would end it
// with the game. So while a box shows, those signals end the program at once, as declining the box does,
// and the box's process ends with its owner, even one that is killed.

/// The process that shows a box, while it does; 0 otherwise.
std::atomic<pid_t> boxOwner = 0;
/// What is written on standard error when a signal ends the program during the box.
std::string farewell;

void EndDuringBox(int /*signal*/) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, farewell.data(), farewell.size());
    _exit(EXIT_FAILURE);
}

/// Runs in each process forked while a box shows.
void FollowOwner() {
    const pid_t owner = boxOwner;
    if (owner == 0) return;
    for (int signal : kEndingSignals) std::signal(signal, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The owner may have ended before that.
    if (getppid() != owner) _exit(EXIT_FAILURE);
}

/// For as long as it lives, a box shows. `line` is its farewell.
class ShownBox {
public:
    explicit ShownBox(std::string line) {
        [[maybe_unused]] static const int followed = pthread_atfork(nullptr, nullptr, FollowOwner);
        farewell = std::move(line);
        boxOwner = getpid();
        struct sigaction ending {};
        ending.sa_handler = EndDuringBox;
        sigemptyset(&ending.sa_mask);
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &ending, &_before[i]);
    }
    ShownBox(const ShownBox&) = delete;
    ShownBox& operator=(const ShownBox&) = delete;
    ~ShownBox() {
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &_before[i], nullptr);
        boxOwner = 0;
    }

private:
    std::array<struct sigaction, kEndingSignals.size()> _before{};
};

/// Fills lines of at most so many columns with words, each placed whole on a line where it fits.
class Lines {
public:
    explicit Lines(int columns) : _columns(columns) {}

    /// Adds a letter to the word. A word longer than a line, as a path may be, is broken where the line
    /// is full.
    void Add(std::string_view letter, int columns) {
        if (_wordColumns + columns > _columns) {
            EndWord();
            Break();
        }
        _word += letter;
        _wordColumns += columns;
    }

    /// Places the word, after a space or on a line of its own.
    void EndWord() {
        if (_word.empty()) return;
        if (_lineColumns > 0 && _lineColumns + 1 + _wordColumns > _columns) Break();
        if (_lineColumns > 0) {
            _text += ' ';
            ++_lineColumns;
        }
        _text += _word;
        _lineColumns += _wordColumns;
        _word.clear();
        _wordColumns = 0;
    }

    void Break() {
        _text += '\n';
        _lineColumns = 0;
    }

    std::string Text() && {
        EndWord();
        return std::move(_text);
    }

private:
    int _columns;
    std::string _text;
    int _lineColumns = 0;
    std::string _word;
    int _wordColumns = 0;
};

}  // namespace

void SetRefusalWords() {
    platform::Refusal::SetEnglishTexts([](int textId) { return BuiltInTexts("en").Get(textId); });
}

std::string ToldToPlayer(const std::exception& failure, const std::string& language) {
    return Told(failure, BuiltInTexts(language));
}

void ShowFailure(const std::exception& failure, const std::string& language) {
    const std::string text = Wrapped(ToldToPlayer(failure, language));
    const ShownBox shown("");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), nullptr);
}

bool AskToTryAgain(const std::exception& failure, const std::string& language, const std::string& farewell) {
    const BuiltInTexts texts(language);
    const std::string text = Wrapped(Told(failure, texts));
    const std::string quit = texts.Get(kQuitText);
    const std::string tryAgain = texts.Get(kTryAgainText);
    enum Answer { kQuit, kTryAgain };
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kQuit, quit.empty() ? "Quit without saving" : quit.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kTryAgain, tryAgain.empty() ? "Try again" : tryAgain.c_str()},
    }};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING,           nullptr,        kTitle, text.c_str(),
                                 static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int answer = kQuit;
    const ShownBox shown(farewell);
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kTryAgain;
}

std::string Wrapped(const std::string& text, int columns) {
    Lines lines(columns);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        if (text[at] == ' ') {
            lines.EndWord();
        } else if (text[at] == '\n') {
            lines.EndWord();
            lines.Break();
        } else {
            lines.Add(std::string_view(text).substr(at, length), ColumnsOf(text, at, length));
        }
        at += length;
    }
    return std::move(lines).Text();
}

}  // namespace app
