// The scene descriptions of the films and clips (content/movies/scenes/):
// drawn pieces of SVG libraries placed and moved by key frames, lines of
// text, puffs of smoke and dust, and a camera over them all.
//
//   # a comment ('#' and a blank; #rrggbb is a colour)
//   frames N                      the scene's length in frames
//   pieces FILE...                SVG libraries (their <defs>), beside the scene
//   backdrop #rrggbb              the colour under everything
//   item NAME PIECE [options]     an instance of a piece (an id of a library)
//   text NAME "TEXT" [options]    a line of text
//   key NAME F X Y [ANGLE [SCALE [OPACITY]]] [stop]
//                                 where NAME stands at frame F; between keys
//                                 it moves on a smooth curve (stop: at rest
//                                 there), turns, scales and fades evenly
//   camera F X Y [ZOOM [ANGLE]] [stop]   the camera's keys: the point it
//                                 shows in the middle, its zoom and turn
//   emit NAME PIECE SOURCE F0 F1 EVERY LIFE DX DY GROW [options]
//                                 from frame F0 to F1, every EVERY frames, a
//                                 puff at SOURCE that lives LIFE frames,
//                                 drifts DX DY, grows to GROW and fades
//   sound F KIND ...              a sound from frame F on (film_sound.h)
//
// Options: colour=#rrggbb (the piece's currentColor), screen (drawn over
// the camera's view, not moved by it), follow (turned along its way, the
// key's angle added), from=F to=F (the frames it shows in), every=N
// phase=K (shown in every Nth of those frames, from the Kth), size=N,
// weight=bold, anchor=start|middle|end, fill=#rrggbb, stroke=#rrggbb,
// width=N (stroke), font=FAMILY, spacing=N (letter spacing); for emit
// ox=N oy=N (where on the source, turned with it), spread=N (random
// scatter), opacity=N. $NAME is replaced by the value the caller gives.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/moviegen/film_sound.h"

struct SceneKey {
    int frame = 0;
    double x = 0, y = 0, angle = 0, scale = 1, opacity = 1;
    bool stop = false;
};

struct SceneItem {
    std::string name;
    std::string piece;        // library id; empty for a text
    std::string text;         // the text of a text item
    std::map<std::string, std::string> options;
    bool screen = false;
    bool follow = false;
    int from = 0, to = 1 << 30;
    std::vector<SceneKey> keys;   // in frame order
};

struct SceneEmitter {
    std::string piece, source;
    int first = 0, last = 0, every = 1, life = 1;
    double dx = 0, dy = 0, grow = 1;
    std::map<std::string, std::string> options;
};

struct Scene {
    std::string name;
    int frames = 0;
    std::vector<std::filesystem::path> libraries;
    std::string backdrop = "#000000";
    std::vector<SceneItem> items;       // in drawing order
    std::vector<SceneKey> camera;
    std::vector<std::pair<size_t, SceneEmitter>> emitters;   // drawn after item [first]
    std::vector<SoundCue> sounds;
};

using SceneValues = std::map<std::string, std::string>;

// Reads a scene from its text. folder: where its libraries lie. False with
// a message naming the line when it is wrong.
bool parse_scene(const std::string& text, const std::string& name, const std::filesystem::path& folder,
                 const SceneValues& values, Scene& scene, std::string& error);
bool read_scene(const std::filesystem::path& file, const SceneValues& values, Scene& scene, std::string& error);
