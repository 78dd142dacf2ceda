// The developers' page (docs/developers.md) names the code's own screens,
// stores and files in its tables; each must stand in the source, so that a
// rename or a removal fails here until the page follows. The README links to
// the page where a maintainer looks first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "saves/format.h"
#include "support/file_text.h"
#include "support/harness.h"

namespace fs = std::filesystem;
using testing_support::fileText;
using testing_support::sourceDir;

namespace {

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The names of a text: runs of letters, digits and "_" not starting with a digit.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end])) ++end;
        if (text[i] < '0' || text[i] > '9') out.push_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

// A source without its comments, so that a name left only in a comment does
// not count; strings stay, so that a window's name ("Form15") does. An
// apostrophe after a letter or digit separates digits (1'000).
std::string withoutComments(const std::string& text) {
    std::string out;
    char quote = 0;  // inside a string or a character literal
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == quote)
                quote = 0;
        } else if (text.compare(i, 2, "//") == 0) {
            i = std::min(text.find('\n', i), text.size()) - 1;  // the line break stays
        } else if (text.compare(i, 2, "/*") == 0) {
            i = std::min(text.find("*/", i + 2), text.size() - 2) + 1;
            out += ' ';
        } else {
            if (c == '"' || (c == '\'' && !(i > 0 && isWordChar(text[i - 1])))) quote = c;
            out += c;
        }
    }
    return out;
}

// Every name of the game's sources, in code and strings.
const std::unordered_set<std::string>& sourceWords() {
    static const std::unordered_set<std::string> all = [] {
        std::unordered_set<std::string> found;
        for (auto& e : fs::recursive_directory_iterator(sourceDir() / "src")) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            for (std::string& w : words(withoutComments(fileText(e.path())))) found.insert(std::move(w));
        }
        return found;
    }();
    return all;
}

// What the source lacks of the spans: a span holding "/" names a file or
// folder of the source folder or of src/; of any other, each name (a run of
// letters, digits and "_" not starting with a digit) must stand as a whole
// word in src/.
std::set<std::string> missing(const std::vector<std::string>& spans) {
    std::set<std::string> out;
    for (const std::string& span : spans) {
        if (span.find('/') != std::string::npos) {
            if (!fs::exists(sourceDir() / span) && !fs::exists(sourceDir() / "src" / span)) out.insert(span);
            continue;
        }
        for (const std::string& name : words(span))
            if (!sourceWords().contains(name)) out.insert(name);
    }
    return out;
}


// ---- Where the source declares a name ----
//
// The page also says where a name lives: in a file, on a screen, at the end
// of a chain of members. A name merely used there does not count, so the
// sources are read as declarations: cut into tokens, each knowing the bracket
// around it, so that what stands at a namespace's or a class's own level is
// told from function bodies, argument lists and initialisers.

struct Token {
    enum Kind { Name, Literal, Punct } kind;
    std::string text;  // a string literal's without its quotes
    int open;          // the innermost ( [ or { around it, -1 for none; a closing bracket has its opener's
};

// Comments and preprocessor lines are dropped.
std::vector<Token> tokenize(const std::string& s) {
    std::vector<Token> out;
    std::vector<int> brackets;
    auto push = [&](Token::Kind kind, std::string text) {
        out.push_back({kind, std::move(text), brackets.empty() ? -1 : brackets.back()});
    };
    bool lineStart = true;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\n' || c == ' ' || c == '\t' || c == '\r') {
            lineStart = lineStart || c == '\n';
            ++i;
        } else if (c == '#' && lineStart) {  // a backslash continues the line
            while (i < s.size() && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
        } else if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.find('\n', i), s.size());
        } else if (s.compare(i, 2, "/*") == 0) {
            i = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
        } else if (isWordChar(c)) {
            const bool number = c >= '0' && c <= '9';
            std::size_t end = i;
            while (end < s.size() && (isWordChar(s[end]) || (number && (s[end] == '.' || s[end] == '\'')))) ++end;
            if (!number && end < s.size() && s[end] == '"' && s[end - 1] == 'R') {  // R"delim(...)delim"
                const std::size_t paren = s.find('(', end);
                const std::string close = ")" + s.substr(end + 1, paren - end - 1) + "\"";
                const std::size_t stop = std::min(s.find(close, paren), s.size());
                push(Token::Literal, s.substr(paren + 1, stop - paren - 1));
                i = std::min(stop + close.size(), s.size());
                lineStart = false;
                continue;
            }
            if (number || end == s.size() || (s[end] != '"' && s[end] != '\''))  // else a literal's prefix
                push(number ? Token::Literal : Token::Name, s.substr(i, end - i));
            i = end;
        } else if (c == '"' || c == '\'') {
            std::size_t end = i + 1;
            while (end < s.size() && s[end] != c) end += s[end] == '\\' ? 2 : 1;
            push(Token::Literal, s.substr(i + 1, std::min(end, s.size()) - i - 1));
            i = end + 1;
        } else {
            static const char* const kPairs[] = {"::", "->", "&&", "||", "==", "!=", "<=", ">=", "++", "--"};
            const bool pair = std::any_of(std::begin(kPairs), std::end(kPairs),
                                          [&](const char* p) { return s.compare(i, 2, p) == 0; });
            const std::string p = s.substr(i, pair ? 2 : 1);
            i += p.size();
            if (p == ")" || p == "]" || p == "}") {
                if (!brackets.empty()) brackets.pop_back();
            }
            push(Token::Punct, p);
            if (p == "(" || p == "[" || p == "{") brackets.push_back(static_cast<int>(out.size()) - 1);
        }
        if (c != '\n' && c != ' ' && c != '\t' && c != '\r') lineStart = false;
    }
    return out;
}

// Words that stand before a name without being its type.
const std::set<std::string> kNotTypes = {"return", "else",     "throw",    "case",    "new",       "delete",
                                         "goto",   "co_return", "co_yield", "co_await", "sizeof",    "typeid",
                                         "not",    "and",      "or",       "do",      "using",     "namespace",
                                         "operator", "public", "private",  "protected", "template", "typename",
                                         "class",  "struct",   "union",    "enum",    "friend"};
// What may stand before a declaration's type.
const std::set<std::string> kSpecifiers = {"static",  "constexpr", "inline", "const",        "mutable",
                                           "virtual", "explicit",  "friend", "typename",     "extern",
                                           "volatile", "constinit", "consteval", "thread_local"};

std::string joined(const std::string& scope, const std::string& name) {
    return scope.empty() ? name : name.empty() ? scope : scope + "::" + name;
}
std::string enclosing(const std::string& scope) {
    const std::size_t cut = scope.rfind("::");
    return cut == std::string::npos ? "" : scope.substr(0, cut);
}
// "business::TvScreen" ends with "TvScreen" and "business::TvScreen", not "Screen".
bool endsWithScope(const std::string& scope, const std::string& tail) {
    return scope == tail || scope.ends_with("::" + tail);
}

// The first token of the statement token `at` stands in, at its own level:
// after the last ";", "{", block's "}" or access label there.
std::size_t statementStart(const std::vector<Token>& t, std::size_t at) {
    const int level = t[at].open;
    std::size_t k = at;
    for (; k > 0; --k) {
        const Token& p = t[k - 1];
        if (static_cast<int>(k - 1) == level) break;
        if (p.open != level) continue;
        if (p.text == "}" && t[k].text == ",") {  // an initialiser's, `a{1}, b`: on before its "{"
            do --k;
            while (k > 0 && !(t[k - 1].open == level && t[k - 1].text == "{"));
            continue;
        }
        if (p.text == ";" || p.text == "{" || p.text == "}") break;
        if (p.text == ":" && k >= 2 && (t[k - 2].text == "public" || t[k - 2].text == "private" ||
                                        t[k - 2].text == "protected"))
            break;
    }
    return k;
}

// The tokens of a statement at its own level, from `start` up to `end`, a
// leading `template <...>` left out.
std::vector<std::size_t> ownLevel(const std::vector<Token>& t, std::size_t start, std::size_t end, int level) {
    std::vector<std::size_t> out;
    for (std::size_t k = start; k < end; ++k)
        if (t[k].open == level) out.push_back(k);
    if (!out.empty() && t[out[0]].text == "template") {
        std::size_t k = 1;
        for (int angles = 0; k < out.size(); ++k) {
            angles += t[out[k]].text == "<" ? 1 : t[out[k]].text == ">" ? -1 : 0;
            if (angles == 0 && t[out[k]].text == ">") break;
        }
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(k + 1, out.size())));
    }
    return out;
}

// Whether name token `i` is declared where it stands: after a type, or after
// a comma of a statement that declared a name before it, and followed by what
// ends a declarator. What stands after a "=" is an initialiser's.
bool declares(const std::vector<Token>& t, std::size_t i, std::size_t start, bool afterComma = true) {
    if (t[i].kind != Token::Name || kNotTypes.contains(t[i].text) || i + 1 >= t.size()) return false;
    static const std::set<std::string> kEnds = {"(", "{", ";", "=", ",", "["};
    if (!kEnds.contains(t[i + 1].text)) return false;
    if (i > start && t[i - 1].text == "using") return t[i + 1].text == "=";
    std::size_t j = i;  // before the qualifiers of `void MainScreen::show()`
    while (j >= start + 2 && t[j - 1].text == "::" && t[j - 2].kind == Token::Name) j -= 2;
    if (j <= start) return false;
    for (std::size_t k = j; k-- > start;) {
        if (t[k].open != t[i].open) continue;
        if (t[k].text == ",") break;
        if (t[k].text == "=") return false;
    }
    auto isType = [&](const Token& x) {
        return (x.kind == Token::Name && !kNotTypes.contains(x.text)) || x.text == ">";
    };
    const Token& p = t[j - 1];
    if (isType(p)) return true;
    if ((p.text == "*" || p.text == "&" || p.text == "&&") && j >= start + 2) return isType(t[j - 2]);
    if (p.text == "," && afterComma) {
        for (std::size_t k = start; k + 1 < j; ++k)
            if (t[k].open == t[i].open && declares(t, k, start, false)) return t[k + 1].text != "(";
    }
    return false;
}

// The type a statement declares its names with, as written: "ui::Label",
// "std::string"; a function's return type; an alias's target.
std::string declaredType(const std::vector<Token>& t, std::size_t start, std::size_t name) {
    const std::vector<std::size_t> own = ownLevel(t, start, name, t[name].open);
    std::size_t k = 0;
    if (k < own.size() && t[own[k]].text == "using") {  // using Name = Target;
        std::string type;
        for (std::size_t e = name + 2; e < t.size() && (t[e].kind == Token::Name || t[e].text == "::"); ++e)
            if (t[e].text != "typename") type += t[e].text;
        return type.starts_with("::") ? type.substr(2) : type;
    }
    while (k < own.size() && kSpecifiers.contains(t[own[k]].text)) ++k;
    std::string type;
    for (; k < own.size() && (t[own[k]].kind == Token::Name || t[own[k]].text == "::"); ++k) {
        if (!type.empty() && t[own[k]].kind == Token::Name && t[own[k] - 1].text != "::") break;
        type += t[own[k]].text;
    }
    return type.starts_with("::") ? type.substr(2) : type;
}

// A name declared at a namespace's or a class's own level.
struct Decl {
    std::string scope;  // "shell", "shell::MainScreen"; a definition's qualifiers included
    std::string type;   // as written, "" for a class; an alias's target
    std::string file;   // under src/
    bool member;        // in a class's body
    bool alias;         // `using Name = Target;`
};

struct ClassInfo {
    bool defined = false;             // its body was read
    std::vector<std::string> bases;   // as written
    std::vector<std::string> named;   // the literals its constructors pass on: a screen's window name
};

class SourceIndex {
public:
    // Files by their path under src/, with their text.
    explicit SourceIndex(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& [file, text] : files) read(file, tokenize(text));
    }

    // The class type `type`, written in scope `scope`, names, "" for none: the
    // innermost enclosing scope first, as the compiler looks; an alias followed.
    std::string classOf(const std::string& type, const std::string& scope, int depth = 0) const {
        if (type.empty() || depth > 8) return "";
        const std::string name = type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1);
        for (std::string s = scope;; s = enclosing(s)) {
            const std::string full = joined(s, type);
            if (auto c = classes_.find(full); c != classes_.end() && c->second.defined) return full;
            for (auto [d, end] = decls_.equal_range(name); d != end; ++d)
                if (d->second.alias && joined(d->second.scope, name) == full)
                    return classOf(d->second.type, d->second.scope, depth + 1);
            if (s.empty()) return "";
        }
    }

    // The declaration of `name` in class `cls` or a class it derives from.
    const Decl* member(const std::string& cls, const std::string& name, int depth = 0) const {
        for (auto [d, end] = decls_.equal_range(name); d != end; ++d)
            if (d->second.member && d->second.scope == cls) return &d->second;
        const auto c = classes_.find(cls);
        if (c == classes_.end() || depth > 8) return nullptr;
        for (const std::string& base : c->second.bases)
            if (const Decl* d = member(classOf(base, enclosing(cls)), name, depth + 1)) return d;
        return nullptr;
    }

    // Whether a declaration of `name` passes `where`.
    template <class Where>
    bool declared(const std::string& name, Where&& where) const {
        for (auto [d, end] = decls_.equal_range(name); d != end; ++d)
            if (where(d->second)) return true;
        return false;
    }

    const ClassInfo* info(const std::string& cls) const {
        const auto c = classes_.find(cls);
        return c == classes_.end() ? nullptr : &c->second;
    }

private:
    std::multimap<std::string, Decl> decls_;
    std::map<std::string, ClassInfo> classes_;

    void read(const std::string& file, const std::vector<Token>& t) {
        // Each opening brace's scope: a namespace's or a class's full name, or
        // none inside a function, an initialiser or anything else.
        std::vector<std::optional<std::string>> scopes(t.size());
        std::vector<bool> isClass(t.size(), false);
        auto scopeAt = [&](int level) -> std::optional<std::string> {
            if (level < 0) return std::string();
            return t[level].text == "{" ? scopes[level] : std::nullopt;
        };
        for (std::size_t i = 0; i < t.size(); ++i) {
            const std::optional<std::string> scope = scopeAt(t[i].open);
            if (!scope) continue;
            const std::size_t start = statementStart(t, i);
            if (t[i].text == "{") {
                opened(file, t, i, start, *scope, scopes, isClass);
                continue;
            }
            std::string qualifiers;
            for (std::size_t j = i; j >= start + 2 && t[j - 1].text == "::" && t[j - 2].kind == Token::Name; j -= 2)
                qualifiers = joined(t[j - 2].text, qualifiers);
            const bool member = t[i].open >= 0 && isClass[t[i].open];
            if (t[i].kind == Token::Name && i + 1 < t.size() && t[i + 1].text == "(")
                constructor(t, i, *scope, qualifiers, member);
            if (declares(t, i, start))
                decls_.emplace(t[i].text, Decl{joined(*scope, qualifiers), declaredType(t, start, i), file, member,
                                               t[i - 1].text == "using"});
        }
    }

    // Brace `b` opens a namespace, a class or something else.
    void opened(const std::string& file, const std::vector<Token>& t, std::size_t b, std::size_t start,
                const std::string& scope, std::vector<std::optional<std::string>>& scopes,
                std::vector<bool>& isClass) {
        const std::vector<std::size_t> own = ownLevel(t, start, b, t[b].open);
        auto at = [&](std::size_t k) -> const std::string& {
            static const std::string none;
            return k < own.size() ? t[own[k]].text : none;
        };
        if (at(0) == "namespace" || (at(0) == "inline" && at(1) == "namespace")) {
            std::string name;
            for (std::size_t k = at(0) == "inline" ? 2 : 1; k < own.size(); ++k) name += at(k);
            scopes[b] = joined(scope, name);
        } else if (at(0) == "extern") {
            scopes[b] = scope;
        } else if ((at(0) == "class" || at(0) == "struct" || at(0) == "union") && own.size() >= 2 &&
                   t[own[1]].kind == Token::Name) {
            const std::string full = joined(scope, at(1));
            scopes[b] = full;
            isClass[b] = true;
            ClassInfo& c = classes_[full];
            c.defined = true;
            std::string base;
            for (std::size_t k = 3; k <= own.size(); ++k) {  // after "class Name :"
                const std::string& w = at(k);
                if (k == own.size() || w == ",") {
                    if (!base.empty()) c.bases.push_back(base.starts_with("::") ? base.substr(2) : base);
                    base.clear();
                } else if (w == "<") {
                    while (k + 1 < own.size() && at(k + 1) != ",") ++k;
                } else if (w != "public" && w != "private" && w != "protected" && w != "virtual" && w != ":") {
                    base += w;
                }
            }
            if (at(2) != ":") c.bases.clear();
            decls_.emplace(at(1), Decl{scope, "", file, t[b].open >= 0 && isClass[t[b].open], false});
        }
    }

    // Name token `i`, followed by "(", may be a constructor: its own class's
    // name in the class's body, or `Class::Class` outside it. Then the
    // literals of its initialisers, up to its body, are what it names.
    void constructor(const std::vector<Token>& t, std::size_t i, const std::string& scope,
                     const std::string& qualifiers, bool member) {
        std::string cls;
        if (member && scope == joined(enclosing(scope), t[i].text))
            cls = scope;
        else if (!qualifiers.empty() && endsWithScope(qualifiers, t[i].text))
            cls = joined(scope, qualifiers);
        if (cls.empty()) return;
        std::size_t k = i + 2;
        while (k < t.size() && !(t[k].text == ")" && t[k].open == t[i + 1].open)) ++k;
        for (++k; k < t.size(); ++k) {
            if (t[k].open == t[i].open &&
                (t[k].text == ";" || (t[k].text == "{" && (t[k - 1].text == ")" || t[k - 1].text == "}"))))
                break;
            if (t[k].kind == Token::Literal) classes_[cls].named.push_back(t[k].text);
        }
    }
};

const SourceIndex& sourceIndex() {
    static const SourceIndex index = [] {
        std::vector<std::pair<std::string, std::string>> files;
        const fs::path src = sourceDir() / "src";
        for (auto& e : fs::recursive_directory_iterator(src)) {
            const auto ext = e.path().extension();
            if (ext == ".cpp" || ext == ".h")
                files.emplace_back(fs::relative(e.path(), src).generic_string(), fileText(e.path()));
        }
        return SourceIndex(files);
    }();
    return index;
}

// ---- The page's tables, and the places they name ----

// The code spans (`...`) of a text.
std::vector<std::string> spans(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open)) {
        const std::size_t close = text.find('`', open + 1);
        if (close == std::string::npos) break;
        out.push_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return out;
}

// The code spans of a page's table rows; prose is left alone.
std::vector<std::string> tableSpans(const std::string& page) {
    std::vector<std::string> out;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("|"))
            for (std::string& span : spans(line)) out.push_back(std::move(span));
    return out;
}

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// The tables of a page, each cell's text trimmed; a "|" in a code span
// does not end its cell.
std::vector<Table> tables(const std::string& page) {
    std::vector<Table> out;
    std::istringstream lines(page);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("|")) {
            inTable = false;
            continue;
        }
        std::vector<std::string> cells;
        std::string cell;
        bool code = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '`') code = !code;
            if (line[i] != '|' || code) {
                cell += line[i];
                continue;
            }
            const std::size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
            cell.clear();
        }
        if (!inTable) {
            out.push_back({cells, {}});
            inTable = true;
        } else if (!line.starts_with("|---")) {
            out.back().rows.push_back(cells);
        }
    }
    return out;
}

bool isName(const std::string& s) {
    return !s.empty() && !(s[0] >= '0' && s[0] <= '9') && std::all_of(s.begin(), s.end(), isWordChar);
}

// The spans of a cell that are names.
std::vector<std::string> namesIn(const std::string& cell) {
    std::vector<std::string> out;
    for (const std::string& span : spans(cell))
        if (isName(span)) out.push_back(span);
    return out;
}

// A span read as a chain of members, `game.main.balance.caption` or
// `lineup.row(k)`: its names, argument lists left out. Empty when it is not one.
std::vector<std::string> chain(const std::string& span) {
    std::vector<std::string> names;
    for (std::size_t i = 0;;) {
        std::size_t end = i;
        while (end < span.size() && isWordChar(span[end])) ++end;
        if (!isName(span.substr(i, end - i))) return {};
        names.push_back(span.substr(i, end - i));
        i = end;
        if (i < span.size() && span[i] == '(') {
            const std::size_t close = span.find(')', i);
            if (close == std::string::npos) return {};
            i = close + 1;
        }
        if (i == span.size()) break;
        if (span[i] != '.') return {};
        ++i;
    }
    return names.size() >= 2 ? names : std::vector<std::string>{};
}

// A span read as a qualified name, `shell::addtobalance` or
// `settings::read(...)`: its qualifier and its name.
std::optional<std::pair<std::string, std::string>> qualified(const std::string& span) {
    const std::size_t args = span.find('(');
    const std::string head = span.substr(0, args);
    const std::size_t cut = head.rfind("::");
    if ((args != std::string::npos && !span.ends_with(")")) || cut == std::string::npos || cut == 0 ||
        !std::all_of(head.begin(), head.end(), [](char c) { return isWordChar(c) || c == ':'; }))
        return std::nullopt;
    return std::pair{head.substr(0, cut), head.substr(cut + 2)};
}

constexpr const char* kGame = "game::Game";

const char* layoutName(saves::SavedFile::Layout layout) {
    switch (layout) {
    case saves::SavedFile::Layout::Values: return "Values";
    case saves::SavedFile::Layout::Records: return "Records";
    case saves::SavedFile::Layout::Marked: return "Marked";
    }
    return "";
}

// The names of files in a text: "save1.qx1", "info.txt"; a full stop after one ends a sentence.
std::vector<std::string> fileNames(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        while (!w.empty() && (w.back() == '.' || w.back() == ',')) w.pop_back();
        const std::size_t dot = w.find('.');
        if (dot != std::string::npos && dot > 0 && dot + 1 < w.size() &&
            std::all_of(w.begin(), w.end(), [](char c) { return isWordChar(c) || c == '.'; }))
            out.push_back(w);
    }
    return out;
}

// The n of the first "<n> lines" of a text, -1 for none.
int linesGiven(const std::string& text) {
    for (std::size_t at = text.find(" lines"); at != std::string::npos; at = text.find(" lines", at + 1)) {
        std::size_t start = at;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
        if (start < at) return std::stoi(text.substr(start, at - start));
    }
    return -1;
}

// A chain walked from the game (`game.` may be left out before a screen):
// the class of each link. A link its class does not declare, or a link
// before the last whose type is no class of the source, is a fault.
struct Walk {
    bool fromGame = false;
    std::vector<std::string> classes;
    std::string fault;
};

Walk walk(const std::vector<std::string>& names, const std::string& span) {
    const SourceIndex& src = sourceIndex();
    Walk w;
    std::size_t k = names[0] == "game" ? 1 : 0;
    if (k == 0 && !src.member(kGame, names[0])) return w;
    w.fromGame = true;
    for (std::string at = kGame; k < names.size(); ++k) {
        const Decl* d = src.member(at, names[k]);
        if (!d) {
            w.fault = "`" + span + "`: " + at + " declares no " + names[k];
            break;
        }
        at = src.classOf(d->type, d->scope);
        if (k + 1 == names.size()) {
            if (!at.empty()) w.classes.push_back(at);
            break;
        }
        if (at.empty()) {
            w.fault = "`" + span + "`: " + names[k] + " is a " + d->type + ", no class of the source";
            break;
        }
        w.classes.push_back(at);
    }
    return w;
}

// What the page's tables say of places that the source does not bear out,
// and how many places were checked:
// - every chain of members leads through members declared in the class
//   before each, from the game;
// - every qualified name is declared in its qualifier, a namespace or a class;
// - in a table with a "Where" or "Lives in" column, the names of a row's
//   first cell stand where its first span there says: declared in a file, a
//   member of a screen, or on a chain (a link, a class along it or a member
//   of one);
// - a screen's row: `Game` declares its member with its class, and the
//   class's constructor names its window;
// - a folder's row: the names it holds are declared in files under it;
// - in a table of the layouts of a save ("Layout", "Saved files"), each file
//   named is a file of `saves::savedFiles()` of its row's layout and, where
//   the row gives "<n> lines", of n lines a record; every layout has a row.
struct Places {
    std::set<std::string> faults;
    int checked = 0;
};

Places misplaced(const std::string& page) {
    const SourceIndex& src = sourceIndex();
    Places out;
    auto check = [&](bool holds, const std::string& fault) {
        ++out.checked;
        if (!holds) out.faults.insert(fault);
    };
    auto first = [](const std::string& cell) {
        const std::vector<std::string> all = spans(cell);
        return all.empty() ? std::string() : all[0];
    };
    for (const Table& table : tables(page)) {
        auto column = [&](const std::string& title) -> std::size_t {
            const auto at = std::find(table.header.begin(), table.header.end(), title);
            return at == table.header.end() ? std::string::npos : static_cast<std::size_t>(at - table.header.begin());
        };
        const std::size_t place = std::min(column("Where"), column("Lives in"));
        const std::size_t member = column("Member of `Game`"), cls = column("Class");
        const std::size_t layout = column("Layout"), saved = column("Saved files");
        std::set<std::string> layoutsWithARow;
        for (const std::vector<std::string>& row : table.rows) {
            auto cell = [&](std::size_t k) { return k < row.size() ? row[k] : std::string(); };
            for (const std::string& c : row)
                for (const std::string& span : spans(c)) {
                    if (const auto names = chain(span); !names.empty()) {
                        const Walk w = walk(names, span);
                        if (w.fromGame) check(w.fault.empty(), w.fault);
                    } else if (const auto q = qualified(span)) {
                        check(src.declared(q->second, [&](const Decl& d) { return endsWithScope(d.scope, q->first); }),
                              "`" + span + "`: " + q->first + " declares no " + q->second);
                    }
                }

            const std::string where = first(cell(place));
            const std::vector<std::string> names = namesIn(cell(0));
            if (where.find('/') != std::string::npos) {
                const std::string file = where.starts_with("src/") ? where.substr(4) : where;
                for (const std::string& name : names)
                    check(src.declared(name, [&](const Decl& d) { return d.file == file; }),
                          "`" + name + "`: not declared in " + where);
            } else if (const auto links = chain(where); !links.empty()) {
                const Walk w = walk(links, where);
                for (const std::string& name : names) {
                    if (!w.fromGame || !w.fault.empty()) break;
                    const bool on = std::find(links.begin() + 1, links.end(), name) != links.end() ||
                                    std::any_of(w.classes.begin(), w.classes.end(), [&](const std::string& c) {
                                        return endsWithScope(c, name) || src.member(c, name);
                                    });
                    check(on, "`" + name + "`: not on `" + where + "`");
                }
            } else if (const Decl* screen = isName(where) ? src.member(kGame, where) : nullptr) {
                const std::string c = src.classOf(screen->type, screen->scope);
                for (const std::string& name : names)
                    check(src.member(c, name), "`" + name + "`: not a member of `" + where + "`, a " + c);
            }

            if (member != std::string::npos && cls != std::string::npos) {
                const std::string window = first(cell(0)), m = first(cell(member)), c = first(cell(cls));
                const Decl* d = src.member(kGame, m);
                const std::string actual = d ? src.classOf(d->type, d->scope) : "";
                check(actual == c, "`" + window + "`: `" + m + "` is " + (d ? "a " + actual : "no member") +
                                       ", not " + c);
                const ClassInfo* info = src.info(c);
                check(info && std::find(info->named.begin(), info->named.end(), window) != info->named.end(),
                      "`" + window + "`: " + c + " names no such window");
            }
            if (column("Folder") == 0) {
                const std::vector<std::string> folders = spans(cell(0));
                auto under = [&](const Decl& d) {
                    return std::any_of(folders.begin(), folders.end(), [&](const std::string& f) {
                        return d.file.starts_with(f.starts_with("src/") ? f.substr(4) : f);
                    });
                };
                for (const std::string& name : namesIn(cell(1)))
                    check(src.declared(name, under), "`" + name + "`: not declared under " + cell(0));
            }
            if (layout != std::string::npos && saved != std::string::npos) {
                const std::string named = first(cell(layout));
                layoutsWithARow.insert(named);
                int lines = -1;
                for (const std::string& c : row)
                    if (lines < 0) lines = linesGiven(c);
                for (const std::string& file : fileNames(cell(saved))) {
                    const auto& format = saves::savedFiles();
                    const auto f = std::find_if(format.begin(), format.end(),
                                                [&](const saves::SavedFile& s) { return file == s.name; });
                    if (f == format.end()) {
                        check(false, "`" + file + "`: no file of a save");
                        continue;
                    }
                    check(named == layoutName(f->layout),
                          "`" + file + "`: a " + layoutName(f->layout) + " file, not " + named);
                    if (lines >= 0)
                        check(f->width() == lines, "`" + file + "`: " + std::to_string(f->width()) +
                                                       " lines a record, not " + std::to_string(lines));
                }
            }
        }
        if (layout != std::string::npos && saved != std::string::npos)
            for (const saves::SavedFile& f : saves::savedFiles())
                check(layoutsWithARow.contains(layoutName(f.layout)),
                      std::string("no row for the ") + layoutName(f.layout) + " files");
    }
    return out;
}

}  // namespace

TEST(Glossary, FindsWhatTheSourceLacks) {
    // A misspelt name, a name cut short (a word of the source begins with
    // it), a dotted path with one part wrong and a file that is not there are
    // found; a name in prose is not checked.
    const std::string page =
        "Prose with `notInTheCode` is not checked.\n"
        "\n"
        "| Name | Where |\n"
        "|---|---|\n"
        "| `numtochoose`, `numtochoos` | `night` |\n"
        "| `sixmanta` | `game.show.sixmantag` and `game.show.sixmantagg` |\n"
        "| `\"Label16\"`, `9·k` | `booking/lineup.cpp`, `src/booking/`, `booking/lineups.cpp` |\n";
    const std::vector<std::string> found = tableSpans(page);
    EXPECT_EQ(found, (std::vector<std::string>{"numtochoose", "numtochoos", "night", "sixmanta",
                                               "game.show.sixmantag", "game.show.sixmantagg", "\"Label16\"", "9·k",
                                               "booking/lineup.cpp", "src/booking/", "booking/lineups.cpp"}));
    EXPECT_EQ(missing(found), (std::set<std::string>{"booking/lineups.cpp", "numtochoos", "sixmanta", "sixmantagg"}));

    // A name only in a comment is not the source's; one in a string is.
    EXPECT_EQ(words(withoutComments("int kept; // notKept \"x\"\n"
                                    "/* gone 'a' */ f('\"', \"in // a \\\" string\", 1'000); /* cut")),
              (std::vector<std::string>{"int", "kept", "f", "in", "a", "string"}));
}

TEST(Glossary, ReadsWhereTheSourceDeclaresAName) {
    const SourceIndex src({{"a/x.h", R"src(
#include "b.h"
namespace a {
struct Base { int inBase; };
// int inComment;
class X : public Base {
public:
    explicit X(Host& host) : Base(host, "Form9"), label{*this, "Label1"} {}
    ui::Label label{*this, "caption"}, other;
    std::string text = f(y, z), more = "m";
    std::array<Row, kRows> rows_;
    Row& row(int k, int fallback = 0);
    struct Slot { int nested; };
    void inlined() { int local = 0; }
private:
    Slot slot_;
};
using Alias = X;
void free(Game& game);
}  // namespace a
)src"},
                           {"a/x.cpp", R"src(namespace a {
void free(Game& game) { int local2 = 0; called(game); }
Row& X::row(int k, int) { return rows_[k]; }
})src"},
                           {"a/y.cpp", R"src(namespace a { namespace { void helper() { a::free(g); } } })src"}});

    // A class's members, its base's among them; not its constructor's
    // parameters, its initialisers' names, a nested class's members or a
    // function's locals.
    for (const char* m : {"label", "other", "text", "more", "rows_", "row", "Slot", "slot_", "inlined", "inBase"})
        EXPECT_TRUE(src.member("a::X", m)) << m;
    for (const char* m : {"inComment", "host", "y", "z", "kRows", "k", "fallback", "nested", "local"})
        EXPECT_FALSE(src.member("a::X", m)) << m;
    EXPECT_TRUE(src.member("a::X::Slot", "nested"));

    // The type a member is declared with leads to its class, through an alias too.
    EXPECT_EQ(src.member("a::X", "label")->type, "ui::Label");
    EXPECT_EQ(src.member("a::X", "more")->type, "std::string");
    EXPECT_EQ(src.classOf(src.member("a::X", "slot_")->type, "a::X"), "a::X::Slot");
    EXPECT_EQ(src.classOf("Alias", "a"), "a::X");
    EXPECT_EQ(src.classOf("std::string", "a::X"), "");

    // A file declares what it declares or defines, not what it calls.
    auto in = [&](const std::string& name, const std::string& file) {
        return src.declared(name, [&](const Decl& d) { return d.file == file; });
    };
    EXPECT_TRUE(in("free", "a/x.h"));
    EXPECT_TRUE(in("free", "a/x.cpp"));
    EXPECT_FALSE(in("free", "a/y.cpp"));
    EXPECT_FALSE(in("called", "a/x.cpp"));
    EXPECT_FALSE(in("local2", "a/x.cpp"));
    EXPECT_TRUE(in("helper", "a/y.cpp"));

    // What a constructor passes on, its window's name among it; not a member's own initialiser.
    EXPECT_EQ(src.info("a::X")->named, (std::vector<std::string>{"Form9", "Label1"}));
}

TEST(Glossary, EveryNameOfTheDevelopersPageIsInTheSource) {
    const std::vector<std::string> found = tableSpans(fileText(sourceDir() / "docs" / "developers.md"));
    EXPECT_GT(found.size(), 150u) << "the page's tables were not found";
    EXPECT_EQ(missing(found), std::set<std::string>{});
}

TEST(Glossary, TheReadmeLinksToThePageWhereTestingIsTold) {
    const std::string readme = fileText(sourceDir() / "README.md");
    const std::size_t start = readme.find("\n## Playing and testing\n");
    ASSERT_NE(start, std::string::npos);
    const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
    EXPECT_NE(section.find("](docs/developers.md)"), std::string::npos)
        << "the README's \"Playing and testing\" does not link to docs/developers.md";
    EXPECT_TRUE(fs::exists(sourceDir() / "docs" / "developers.md"));
}

TEST(Glossary, EveryPlaceOfTheDevelopersPageHoldsWhatItNames) {
    const Places places = misplaced(fileText(sourceDir() / "docs" / "developers.md"));
    EXPECT_GT(places.checked, 250) << "the page's places were not found";
    EXPECT_EQ(places.faults, std::set<std::string>{});
}

// A name written into the wrong place on a copy of the page: the row as the
// page has it, the row as spoiled, and what the check says of it.
struct WrongPlace {
    const char* name;
    const char* right;
    const char* wrong;
    std::set<std::string> faults;
};

class WrongPlaces : public ::testing::TestWithParam<WrongPlace> {};

TEST_P(WrongPlaces, AreFound) {
    std::string page = fileText(sourceDir() / "docs" / "developers.md");
    const std::size_t at = page.find(GetParam().right);
    ASSERT_NE(at, std::string::npos) << "the page no longer has " << GetParam().right;
    page.replace(at, std::string(GetParam().right).size(), GetParam().wrong);
    EXPECT_EQ(misplaced(page).faults, GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Glossary, WrongPlaces,
    ::testing::Values(
        // A store on another screen, at the head of a chain.
        WrongPlace{"BalanceOnTheTitleScreen", "| `balance` | `game.main.balance.caption`",
                   "| `balance` | `game.world.balance.caption`",
                   {"`game.world.balance.caption`: shell::TitleScreen declares no balance"}},
        // A window on another screen's member, and a screen with another's window.
        WrongPlace{"Form13AsNight", "| `Form13` | `booking` |", "| `Form13` | `night` |",
                   {"`Form13`: `night` is a booking::NightStore, not booking::BookingScreen"}},
        WrongPlace{"Form14WindowOfTheBookingScreen", "| `Form14` | `night` | `booking::NightStore`",
                   "| `Form14` | `booking` | `booking::BookingScreen`",
                   {"`Form14`: booking::BookingScreen names no such window"}},
        // Stores on a screen that does not declare them.
        WrongPlace{"NumtochooseOnTv", "| `numtochoose`, `numchosen` | `night` |",
                   "| `numtochoose`, `numchosen` | `tv` |",
                   {"`numtochoose`: not a member of `tv`, a business::TvScreen",
                    "`numchosen`: not a member of `tv`, a business::TvScreen"}},
        // A procedure in a file that does not declare it, nor even call it;
        // and in one that calls it only.
        WrongPlace{"AddtobalanceInDaily", "| `addtobalance` | `shell/calendar.cpp` |",
                   "| `addtobalance` | `shell/daily.cpp` |", {"`addtobalance`: not declared in shell/daily.cpp"}},
        WrongPlace{"AddtobalanceWhereItIsCalled", "| `addtobalance` | `shell/calendar.cpp` |",
                   "| `addtobalance` | `shell/wages.cpp` |", {"`addtobalance`: not declared in shell/wages.cpp"}},
        // A procedure in a folder that does not hold it.
        WrongPlace{"WeeklyreviewInTheShell", "the daily step (`nextday`)", "the daily step (`nextday`, `weeklyreview`)",
                   {"`weeklyreview`: not declared under `src/shell/`"}},
        // A qualified name in a namespace that lacks it.
        WrongPlace{"AppendnewsInTheShell", "a sentence enters only through `contracts::appendnews`",
                   "a sentence enters only through `shell::appendnews`",
                   {"`shell::appendnews`: shell declares no appendnews"}},
        // A file of a save of another layout, one no save holds, a count of
        // lines the format no longer has, and a layout left without a row.
        WrongPlace{"TurnsAsMarked", "| `Marked` | news.qx1 |", "| `Marked` | turns.qx1 |",
                   {"`turns.qx1`: a Records file, not Marked"}},
        WrongPlace{"AFileNoSaveHolds", "| `Values` | save1.qx1 |", "| `Values` | save2.qx1 |",
                   {"`save2.qx1`: no file of a save"}},
        WrongPlace{"OneLineTooMany", "| `Values` | save1.qx1 | One value a line, 169 lines",
                   "| `Values` | save1.qx1 | One value a line, 170 lines",
                   {"`save1.qx1`: 169 lines a record, not 170"}},
        WrongPlace{"NoRowForTheMarkedFile", "| `Marked` | news.qx1 |", "| `Records` | news.qx1 |",
                   {"`news.qx1`: a Marked file, not Records", "no row for the Marked files"}}),
    [](const auto& test) { return std::string(test.param.name); });
