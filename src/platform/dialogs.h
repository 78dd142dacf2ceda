#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

inline const char* const kTitle = "Brawlhaven";

// Modal boxes, titled "Brawlhaven" unless the box names its own title.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const std::string& text, Buttons buttons, const std::string& title = kTitle) = 0;
    // Cancel gives empty text.
    virtual std::string input(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) = 0;

    void inform(const std::string& text) { message(text, Buttons::Ok); }
    bool confirm(const std::string& text, const std::string& title = kTitle) {
        return message(text, Buttons::YesNo, title) == Answer::Yes;
    }
};

// Takes queued answers and records every box; a box it was not told to
// expect, or one whose text differs from the expected text, throws ScriptError.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum Kind { Message, Question, Input } kind;
        std::string text;
        std::string title;
        std::string defaultText;
    };

    // An empty expected text accepts any text.
    ScriptedDialogs& expectMessage(std::string text = {});
    ScriptedDialogs& expectQuestion(bool yes, std::string text = {});
    ScriptedDialogs& expectInput(std::string answer, std::string prompt = {});

    Answer message(const std::string& text, Buttons buttons, const std::string& title = kTitle) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> texts() const;
    size_t remaining() const { return script_.size(); }
    void clear() { shown_.clear(); }
    // Drops what is scripted and not yet shown, for a test that scripted more
    // boxes than a run may show.
    void dropScript() { script_.clear(); }

private:
    struct Expect {
        Shown::Kind kind;
        std::string text;
        bool yes = false;
        std::string answer;
    };
    Expect take(Shown::Kind kind, const std::string& text);
    std::deque<Expect> script_;
    std::vector<Shown> shown_;
};

}  // namespace platform
