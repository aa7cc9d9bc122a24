/*
 * Collects the calls of the message-box routines across the game's sources, with the text each
 * call puts in its box. box_calls_in_sources walks the listed source folders in sorted order and
 * runs find_box_calls for each routine that applies to a file. find_box_calls splits each call's
 * arguments at top-level commas, keeping quoted text whole. box_literal_text then turns the
 * arguments named as box lines into plain text. A call gets its lines only when every named line
 * is made of string literals.
 */
#include "message_box_calls_support.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "test_paths.h"
#include "test_support.h"

namespace {

// The routines that open a box, by the file they are called in ("" any),
// and which of their arguments are the box's three lines (-1: an empty line).
struct BoxRoutine {
    const char* name;
    const char* file;
    std::array<int, 3> lines;
};
// An entry with a file is matched only in that exact path relative to the source folder; an entry
// with "" is matched in every scanned file.
const BoxRoutine kBoxRoutines[] = {
    {"show_message_box", "", {0, 1, 2}},
    {"tell", "office/negotiation_conclusion.cpp", {0, 1, 2}},
    {"box", "office/sponsor_rooms_screen.cpp", {0, 1, 2}},
    {"set", "office/person_lists.cpp", {0, 1, 2}},
    {"refuse", "development/production_orders.cpp", {0, -1, -1}},
    {"refuse_purchase", "development/parts_store.cpp", {1, -1, -1}},
    {"ask", "editors/editor_frame.cpp", {0, 1, -1}},
    {"report", "editors/editor_frame.cpp", {0, 1, 2}},
    {"tell_editor", "", {0, 1, -1}},
};

bool box_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Each run of whitespace becomes one space, and leading and trailing spaces are dropped, so "a,\n
// b " becomes "a, b".
std::string box_arguments_squeezed(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The text of an argument made only of string literals, else nothing.
std::optional<std::string> box_literal_text(const std::string& argument) {
    std::string text;
    size_t i = 0;
    bool any = false;
    while (i < argument.size()) {
        if (std::isspace(static_cast<unsigned char>(argument[i]))) {
            ++i;
            continue;
        }
        if (argument[i] != '"') return std::nullopt;
        any = true;
        // A backslash is dropped and the next character kept as it stands, so \" gives " and \n
        // gives the letter n. Adjacent literals join: "ab" "cd" gives abcd.
        for (++i; i < argument.size() && argument[i] != '"'; ++i) {
            if (argument[i] == '\\' && i + 1 < argument.size()) ++i;
            text += argument[i];
        }
        ++i;
    }
    if (!any) return std::nullopt;
    return text;
}

// Every call of the routine in the file's text (not its definition, not a
// call in a line comment).
void find_box_calls(const std::string& file, const std::string& text, const BoxRoutine& routine,
                    std::vector<BoxCall>& calls) {
    const std::string open = std::string(routine.name) + "(";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        // A preceding identifier character, '.', '>' or ':' means another name, a member call or a
        // qualified one: "my_tell(" or "x.tell(" is not a call of "tell".
        if (at > 0 && (box_identifier_char(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '>' || text[at - 1] == ':'))
            continue;
        const size_t line_start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        // Only a "//" earlier on the same line skips the call.
        if (text.substr(line_start, at - line_start).find("//") != std::string::npos) continue;
        std::vector<std::string> arguments(1);
        int depth = 0;
        size_t i = at + open.size();
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"' || c == '\'') {
                const size_t start = i;
                for (++i; i < text.size() && text[i] != c; ++i)
                    if (text[i] == '\\') ++i;
                arguments.back() += text.substr(start, i - start + 1);
                continue;
            }
            // This is checked before the depth changes, so only the parenthesis that closes the
            // call ends the scan. Commas inside nested brackets stay in their argument.
            if (c == ')' && depth == 0) break;
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') --depth;
            if (c == ',' && depth == 0) {
                arguments.emplace_back();
                continue;
            }
            arguments.back() += c;
        }
        // i is on the closing parenthesis here; a "{" after it, past any whitespace, marks a
        // definition.
        size_t after = i + 1;
        while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
        if (after < text.size() && text[after] == '{') continue;   // the routine's definition
        BoxCall call;
        call.file = file;
        // The line number is the count of newlines before the call, plus one.
        call.line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
        call.routine = routine.name;
        BoxLines lines;
        bool literal = true;
        for (size_t k = 0; k < arguments.size(); ++k)
            call.arguments += (k ? ", " : "") + box_arguments_squeezed(arguments[k]);
        // The loop stops at the first line that is not literal, and call.lines is then left unset.
        for (size_t k = 0; k < 3 && literal; ++k) {
            const int a = routine.lines[k];
            if (a < 0) continue;
            const std::optional<std::string> text_of =
                static_cast<size_t>(a) < arguments.size() ? box_literal_text(arguments[static_cast<size_t>(a)]) : std::nullopt;
            if (text_of) lines[k] = *text_of;
            else literal = false;
        }
        if (literal) call.lines = lines;
        calls.push_back(call);
    }
}

} // namespace

std::vector<BoxCall> box_calls_in_sources() {
    namespace fs = std::filesystem;
    const fs::path sources = KORVANTA_SOURCE_DIR;
    std::vector<fs::path> files;
    for (const char* folder : {"engine", "world", "screens", "race", "view3d", "development", "office", "stats", "editors", "game"})
        for (const auto& e : fs::recursive_directory_iterator(sources / folder))
            if (e.path().extension() == ".cpp") files.push_back(e.path());
    // Sorting fixes the order of the calls whatever order the directory iteration yields.
    std::sort(files.begin(), files.end());
    std::vector<BoxCall> calls;
    for (const fs::path& path : files) {
        // Relative paths with forward slashes match the file entries of kBoxRoutines on every
        // platform.
        const std::string file = fs::relative(path, sources).generic_string();
        // The box's own file: its definition and the routines it is made of.
        if (file == "engine/message_box.cpp") continue;
        const std::string text = read_text_file(path);
        for (const BoxRoutine& r : kBoxRoutines)
            if (r.file[0] == '\0' || file == r.file) find_box_calls(file, text, r, calls);
    }
    return calls;
}
