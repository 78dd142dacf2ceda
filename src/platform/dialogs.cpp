/*
 * Answers modal boxes from a queued script. Each box is first recorded in shown_ and then checked
 * by take against the front of the script, so a box that throws still appears in shown(). A Yes/No
 * box gets the scripted yes, an input box the scripted answer, and an OK box gives Ok whatever was
 * scripted.
 */
#include "platform/dialogs.h"

#include "platform/dice.h"

namespace platform {

namespace {
const char* kindName(ScriptedDialogs::Shown::Kind k) {
    switch (k) {
    case ScriptedDialogs::Shown::Message: return "message box";
    case ScriptedDialogs::Shown::Question: return "Yes/No box";
    case ScriptedDialogs::Shown::Input: return "input box";
    }
    // Reached only for a kind outside the three named.
    return "box";
}
}  // namespace

ScriptedDialogs& ScriptedDialogs::expectMessage(std::string text) {
    script_.push_back({Shown::Message, std::move(text), false, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectQuestion(bool yes, std::string text) {
    script_.push_back({Shown::Question, std::move(text), yes, {}});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(std::string answer, std::string prompt) {
    script_.push_back({Shown::Input, std::move(prompt), false, std::move(answer)});
    return *this;
}

ScriptedDialogs::Expect ScriptedDialogs::take(Shown::Kind kind, const std::string& text) {
    // A box past the end of the script fails rather than getting a default answer.
    if (script_.empty())
        throw ScriptError(std::string("unexpected ") + kindName(kind) + ": \"" + text + "\"");
    Expect e = script_.front();
    if (e.kind != kind)
        throw ScriptError(std::string("a ") + kindName(kind) + " (\"" + text + "\") where the script expects a " +
                          kindName(e.kind) + (e.text.empty() ? "" : " (\"" + e.text + "\")"));
    // An empty expected text matches any text; otherwise the match must be exact.
    if (!e.text.empty() && e.text != text)
        throw ScriptError(std::string(kindName(kind)) + " says \"" + text + "\" where the script expects \"" +
                          e.text + "\"");
    // The entry is used up only once both checks pass.
    script_.pop_front();
    return e;
}

Answer ScriptedDialogs::message(const std::string& text, Buttons buttons, const std::string& title) {
    // Any buttons other than Ok count as a Yes/No box.
    auto kind = buttons == Buttons::Ok ? Shown::Message : Shown::Question;
    shown_.push_back({kind, text, title, {}});
    Expect e = take(kind, text);
    if (buttons == Buttons::Ok) return Answer::Ok;
    return e.yes ? Answer::Yes : Answer::No;
}

std::string ScriptedDialogs::input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) {
    shown_.push_back({Shown::Input, prompt, title, defaultText});
    return take(Shown::Input, prompt).answer;
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown_) out.push_back(s.text);
    return out;
}

}  // namespace platform
