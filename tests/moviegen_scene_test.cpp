// The films' and clips' scenes: none writes a file's name; the scene
// language names its faults; keys pass through their places; a film's own
// palette.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "test_support.h"
#include "tools/moviegen/film_palette.h"
#include "tools/moviegen/scene_frames.h"
#include "tools/moviegen/scene_script.h"
#include "tools/moviegen/tunnel_clip.h"
#include "tools/writers/tsv.h"

namespace {

namespace fs = std::filesystem;

std::vector<writers::TsvRow> movie_table(const char* name) {
    std::vector<writers::TsvRow> rows;
    std::string error;
    EXPECT_TRUE(writers::read_tsv_rows(fs::path(KORVANTA_SOURCE_DIR) / "content" / "movies" / name, rows, error)) << error;
    return rows;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// The old cards printed each file's name over the picture ("M22B"); a
// scene's text is its own (titles, the circuit's name, the credits), never
// a file's: neither a file name nor the code of one (a name with a digit
// or an underscore, or a clip's; "drivers" may stand in the credits).
TEST(FilmScenes, NoSceneWritesAFilesName) {
    std::vector<std::pair<std::string, std::string>> uses;   // file, scene
    std::vector<std::string> names;
    for (const char* table : {"films.tsv", "clips.tsv"})
        for (const auto& row : movie_table(table)) {
            const bool film = std::string(table) == "films.tsv";
            if (film || row.cells[3] != kTunnelClipDrawing) uses.emplace_back(row.cells[0], film ? row.cells[1] : row.cells[3]);
            const std::string stem = lower(fs::path(row.cells[0]).stem().string());
            names.push_back(lower(row.cells[0]));
            if (!film || stem.find_first_of("0123456789_") != std::string::npos) names.push_back(stem);
        }
    for (const auto& [file, scene_name] : uses) {
        SCOPED_TRACE(file);
        Scene scene;
        std::string error;
        const SceneValues values = {{"TITLE", "A TITLE"}, {"SUBTITLE", "A LINE"}, {"LIBRARY", "circuit.svg"},
                                    {"METAL", "#e8b830"}, {"X", "160"}, {"Y", "100"}, {"GX", "160"}, {"GY", "80"}};
        ASSERT_TRUE(read_scene(fs::path(KORVANTA_SOURCE_DIR) / "content" / "movies" / (scene_name + ".txt"), values, scene,
                               error))
            << error;
        const std::string svg = compose_scene_sheet(scene, 320, 200, 0, scene.frames, 8, "");
        for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
            const size_t open = svg.find('>', at), close = svg.find("</text>", at);
            const std::string text = lower(svg.substr(open + 1, close - open - 1));
            for (const auto& name : names)
                EXPECT_EQ(text.find(name), std::string::npos) << "\"" << text << "\" names " << name;
        }
    }
}

TEST(SceneScript, FaultsNameTheirLine) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"frames 4\nitem a car\nkey b 0 1 2\n", ":3: no item b"},
        {"frames 4\njump\n", ":2: unknown word jump"},
        {"item a car\n", ":0: no frames line"},
        {"frames 4\nitem a car\nitem a car\n", ":3: a second item a"},
        {"frames 4\nitem a car\nkey a x 1 2\n", ":3: key takes"},
        {"frames 4\ntext t \"open\n", ":2: a quote is not closed"},
        {"frames 4\nitem a car\nemit e smoke b 0 1 1 2 0 0 1\n", ":3: no item b to emit from"},
        {"frames 4\nitem a car\nemit e smoke a 0 1 1 2 0 0\n", ":3: emit takes"},
        {"frames 4\nsound 0 thunder\n", ":2: no sound thunder"},
        {"frames 4\nsound 0 noise 3 hail\n", ":2: sound noise is cheer, rain or wind"},
        {"frames 0\n", ":1: frames takes"},
    };
    for (const auto& c : cases) {
        Scene s;
        std::string error;
        EXPECT_FALSE(parse_scene(c.text, "bad", ".", {}, s, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Colours are words, "# " starts a comment, $NAME takes its value.
    Scene s;
    std::string error;
    ASSERT_TRUE(parse_scene("frames 2 # two\nbackdrop #102030\ntext t \"$WHO won\" fill=#fff\n", "good", ".",
                            {{"WHO", "Nobody"}}, s, error))
        << error;
    EXPECT_EQ(s.backdrop, "#102030");
    EXPECT_EQ(s.items[0].text, "Nobody won");
    EXPECT_EQ(s.items[0].options["fill"], "#fff");
}

TEST(SceneScript, KeysPassThroughTheirPlacesAndStopWhereTheySay) {
    Scene s;
    std::string error;
    ASSERT_TRUE(parse_scene("frames 30\nitem a car\nkey a 0 0 0\nkey a 10 100 0 90 2 0.5 stop\nkey a 20 100 100\n"
                            "camera 0 5 6 2 45\n",
                            "keys", ".", {}, s, error))
        << error;
    const auto& k = s.items[0].keys;
    const ScenePose at10 = pose_at(k, 10);
    EXPECT_DOUBLE_EQ(at10.x, 100);
    EXPECT_DOUBLE_EQ(at10.angle, 90);
    EXPECT_DOUBLE_EQ(at10.scale, 2);
    EXPECT_DOUBLE_EQ(at10.opacity, 0.5);
    // Half way the turn and the fade are half done; at rest around the
    // stop, moving elsewhere; before and after the keys it holds.
    EXPECT_DOUBLE_EQ(pose_at(k, 5).angle, 45);
    EXPECT_LT(std::abs(pose_at(k, 10.2).x - pose_at(k, 9.8).x), 0.2);
    EXPECT_GT(pose_at(k, 5.2).x - pose_at(k, 4.8).x, 2);
    EXPECT_DOUBLE_EQ(pose_at(k, -3).x, 0);
    EXPECT_DOUBLE_EQ(pose_at(k, 25).y, 100);
    // The camera's third and fourth values are its zoom and turn.
    EXPECT_DOUBLE_EQ(s.camera[0].scale, 2);
    EXPECT_DOUBLE_EQ(s.camera[0].angle, 45);
}

TEST(FilmPalette, AFlatPicturesFewColoursStayExact) {
    art::RgbaImage flat{2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    const writers::Palette own = make_film_palette({flat}, 1, 248);
    const std::vector<uint8_t> mapped = art::quantise_to_palette(flat, own, 1, 248, false).pixels;
    EXPECT_NE(mapped[0], mapped[2]);
    EXPECT_GE(mapped[0], 1);
    EXPECT_EQ(own[mapped[0] * 3], 63);
    EXPECT_EQ(own[mapped[2] * 3 + 2], 63);
    EXPECT_EQ(own[0], 0);   // colour 0 is left to the player
}
