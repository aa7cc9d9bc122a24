/*
 * Reads scene scripts. parse_scene takes the text line by line: $NAME values are replaced, the
 * line is split into words, and the first word picks the command that adds to the Scene. The first
 * bad line returns false with name:line and a reason. Items must be declared before their keys and
 * before any emitter that uses them, and keys are sorted by frame only after all lines are read.
 * read_scene loads a file, names the scene after the file's stem and resolves relative libraries
 * against the file's folder.
 */
#include "tools/moviegen/scene_script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scene_script_local {

// The words of a line; a word in double quotes keeps its blanks. A '#'
// with a blank after it (or ending the line) starts a comment; one that
// begins a word is a colour.
bool split_words(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) break;
        // Quotes count only at the start of a word. "" gives an empty word, and text right after
        // the closing quote starts a new word.
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return false;
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

bool to_number(const std::string& word, double& out) {
    char* end = nullptr;
    // The whole word must be consumed, so "12px" fails; the empty word also fails, although strtod
    // returns 0 for it.
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size();
}

bool to_int(const std::string& word, int& out) {
    double d = 0;
    // Only whole values pass: "3.0" gives 3, while "2.5" fails.
    if (!to_number(word, d) || d != static_cast<int>(d)) return false;
    out = static_cast<int>(d);
    return true;
}

// $NAME replaced by its value; an unknown name stays as it stands.
std::string substitute(const std::string& line, const SceneValues& values) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '$') {
            out += line[i];
            continue;
        }
        // The name is the longest run of letters, digits and _, and a value's text is not scanned
        // again. When no value matches, only the $ is copied and the name's letters follow as
        // plain text.
        size_t end = i + 1;
        while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
        const auto it = values.find(line.substr(i + 1, end - i - 1));
        if (it == values.end()) {
            out += line[i];
            continue;
        }
        out += it->second;
        i = end - 1;
    }
    return out;
}

// The words from `first` on as options (name=value or a lone name).
void read_options(const std::vector<std::string>& words, size_t first, std::map<std::string, std::string>& options) {
    for (size_t i = first; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        // A repeated name keeps its last value, and "a=b=c" sets a to "b=c".
        if (eq == std::string::npos) options[words[i]] = "";
        else options[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
}

// X Y [ANGLE [SCALE [OPACITY]]] [stop] from words[at] on.
bool read_key(const std::vector<std::string>& words, size_t at, SceneKey& key) {
    // Numbers fill x, y, angle, scale and opacity in order, and stop may come anywhere; a sixth
    // number fails. Fields not given keep their defaults.
    double* fields[] = {&key.x, &key.y, &key.angle, &key.scale, &key.opacity};
    size_t n = 0;
    for (size_t i = at; i < words.size(); ++i) {
        if (words[i] == "stop") {
            key.stop = true;
            continue;
        }
        if (n == 5 || !to_number(words[i], *fields[n])) return false;
        ++n;
    }
    return n >= 2;
}

SceneItem* find_item(Scene& s, const std::string& name) {
    for (auto& item : s.items)
        if (item.name == name) return &item;
    return nullptr;
}

void sort_keys(std::vector<SceneKey>& keys) {
    // The sort is stable, so keys at the same frame keep their script order.
    std::stable_sort(keys.begin(), keys.end(), [](const SceneKey& a, const SceneKey& b) { return a.frame < b.frame; });
}

} // namespace scene_script_local

bool parse_scene(const std::string& text, const std::string& name, const std::filesystem::path& folder,
                 const SceneValues& values, Scene& scene, std::string& error) {
    using namespace scene_script_local;
    // The scene is reset first, so a failed parse leaves a partial new scene, never the old one.
    scene = Scene{};
    scene.name = name;
    std::istringstream in(text);
    std::string raw;
    int line_number = 0;
    std::vector<std::string> w;
    auto fail = [&](const std::string& why) {
        error = name + ":" + std::to_string(line_number) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++line_number;
        // Substitution runs before splitting, so a value with blanks becomes several words unless
        // the line quotes it.
        if (!split_words(substitute(raw, values), w)) return fail("a quote is not closed");
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        if (cmd == "frames") {
            if (w.size() != 2 || !to_int(w[1], scene.frames) || scene.frames < 1 || scene.frames > 1000)
                return fail("frames takes a count of 1..1000");
        } else if (cmd == "pieces") {
            if (w.size() < 2) return fail("pieces names a library");
            for (size_t i = 1; i < w.size(); ++i) {
                // Relative library paths are taken from the scene's folder.
                const std::filesystem::path p = std::filesystem::path(w[i]).is_absolute() ? std::filesystem::path(w[i]) : folder / w[i];
                scene.libraries.push_back(p);
            }
        } else if (cmd == "backdrop") {
            if (w.size() != 2) return fail("backdrop takes a colour");
            scene.backdrop = w[1];
        } else if (cmd == "item" || cmd == "text") {
            if (w.size() < 3) return fail(cmd + " takes a name and a " + (cmd == "item" ? "piece" : "text"));
            // Names must be unique across both item and text lines.
            if (find_item(scene, w[1])) return fail("a second item " + w[1]);
            SceneItem item;
            item.name = w[1];
            (cmd == "item" ? item.piece : item.text) = w[2];
            read_options(w, 3, item.options);
            // screen and follow are flags; any value given with them is ignored.
            item.screen = item.options.count("screen") > 0;
            item.follow = item.options.count("follow") > 0;
            if (item.options.count("from") && !to_int(item.options["from"], item.from)) return fail("from= takes a frame");
            if (item.options.count("to") && !to_int(item.options["to"], item.to)) return fail("to= takes a frame");
            scene.items.push_back(item);
        } else if (cmd == "key" || cmd == "camera") {
            const size_t at = cmd == "key" ? 2 : 1;
            SceneKey key;
            // A key needs at least X and Y after its frame.
            if (w.size() < at + 3 || !to_int(w[at], key.frame) || !read_key(w, at + 1, key))
                return fail(cmd + " takes " + (cmd == "key" ? "a name, " : "") + "a frame and at least X Y");
            if (cmd == "camera") {
                // The camera's third and fourth values are its zoom and turn.
                const size_t given = w.size() - at - 1 - (key.stop ? 1 : 0);
                const double zoom = given >= 3 ? key.angle : 1, turn = given >= 4 ? key.scale : 0;
                key.scale = zoom;
                key.angle = turn;
                scene.camera.push_back(key);
                continue;
            }
            // Keys must follow their item's line; camera keys are kept apart.
            SceneItem* item = find_item(scene, w[1]);
            if (!item) return fail("no item " + w[1] + " before its key");
            item->keys.push_back(key);
        } else if (cmd == "emit") {
            SceneEmitter e;
            if (w.size() < 11 || !to_int(w[4], e.first) || !to_int(w[5], e.last) || !to_int(w[6], e.every) ||
                !to_int(w[7], e.life) || !to_number(w[8], e.dx) || !to_number(w[9], e.dy) || !to_number(w[10], e.grow))
                return fail("emit takes NAME PIECE SOURCE F0 F1 EVERY LIFE DX DY GROW");
            e.piece = w[2];
            e.source = w[3];
            if (e.every < 1 || e.life < 1) return fail("emit needs EVERY and LIFE of at least 1");
            if (!find_item(scene, e.source)) return fail("no item " + e.source + " to emit from");
            read_options(w, 11, e.options);
            // The item count at this line fixes where the puffs are drawn among the items.
            scene.emitters.emplace_back(scene.items.size(), e);
        } else if (cmd == "sound") {
            SoundCue cue;
            if (w.size() < 3 || !to_int(w[1], cue.frame) || cue.frame < 0) return fail("sound takes a frame and a kind");
            cue.kind = w[2];
            cue.args.assign(w.begin() + 3, w.end());
            std::string why;
            if (!check_sound_cue(cue, why)) return fail(why);
            scene.sounds.push_back(cue);
        } else {
            return fail("unknown word " + cmd);
        }
    }
    if (scene.frames == 0) {
        line_number = 0;
        return fail("no frames line");
    }
    for (auto& item : scene.items) sort_keys(item.keys);
    sort_keys(scene.camera);
    return true;
}

bool read_scene(const std::filesystem::path& file, const SceneValues& values, Scene& scene, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the scene " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Scripts over 1 MiB (1,048,576 bytes) are refused.
    if (text.str().size() > (1u << 20)) {
        error = file.string() + " is larger than any scene";
        return false;
    }
    // The file's stem names the scene, which also seeds its particles.
    return parse_scene(text.str(), file.stem().string(), file.parent_path(), values, scene, error);
}
