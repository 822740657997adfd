#include "foundation/text/LabelText.h"

#include "foundation/text/TextManager.h"
#include "foundation/util/StringUtil.h"

std::string LineBroken(const engine::Label& label, const std::string& text) {
    // A Latin letter is about half as wide as a Hangul syllable.
    const bool isEnglish = TextManager::GetInstance()->SystemLanguage == LanguageTag::English;
    const float letterWidth = isEnglish ? label.FontSize() * 0.5f : label.FontSize();
    return StringUtil::AddSpace(text, letterWidth, label.Node().Size().x);
}

void SetLineBrokenText(engine::Label& label, const std::string& text) {
    label.SetText(LineBroken(label, text));
}
