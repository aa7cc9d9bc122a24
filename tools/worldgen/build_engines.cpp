// Engines (MOTOREN.DAT) with their four acceleration curves.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "tools/worldgen/tsv_table.h"
#include "tools/worldgen/world_build.h"

namespace build_engines_local {

constexpr int kEngines = 10;

// The car the curves describe: mass with driver and half a tank, the
// traction limit at low speed and the share of the power that reaches the
// road. The drag is set so that the power just holds the top speed.
constexpr double kCarMass = 600.0;       // kg
constexpr double kTraction = 11.0;       // m/s^2
constexpr double kDriveShare = 0.8;

// The four variants of an engine (a team's engine variant picks one): more
// pull out of slow corners or more top speed, and the best of both.
struct Tuning {
    double traction;   // factor on the traction limit
    double power;      // factor on the power
    double top_speed;  // factor on the top speed
};
constexpr Tuning kVariants[4] = {
    {1.00, 1.00, 1.00},
    {1.05, 0.99, 0.985},
    {0.96, 1.00, 1.015},
    {1.03, 1.02, 1.01},
};

// Speeds of the curve points: 0..21 evenly to 96 % of the top speed, then
// 98.5 % and 99.5 %. The race extrapolates beyond point 23 along the last
// interval, where the car gains speed only slowly.
double point_share(int i) {
    if (i <= 21) return 0.96 * i / 21.0;
    return i == 22 ? 0.985 : 0.995;
}

void make_curve(int power_hp, int top_speed_kmh, const Tuning& tuning, AccelCurve& curve) {
    const double power = power_hp * 745.7 * kDriveShare * tuning.power;  // W at the wheels
    const double top = top_speed_kmh * tuning.top_speed / 3.6;           // m/s
    const double drag = power / (top * top * top);                       // N per (m/s)^2
    const double traction = kTraction * tuning.traction;

    int32_t speeds[24];
    for (int i = 0; i < 24; ++i) {
        speeds[i] = static_cast<int32_t>(std::lround(point_share(i) * top * 3.6));
        if (i > 0 && speeds[i] <= speeds[i - 1]) speeds[i] = speeds[i - 1] + 1;
    }

    // Run the car from standstill and note when it passes each point.
    double v = 0.0, t = 0.0;
    const double dt = 0.0005;
    curve.speed[0] = 0;
    curve.time[0] = 0;
    for (int i = 1; i < 24; ++i) {
        const double target = speeds[i] / 3.6;
        while (v < target) {
            if (t > 600.0) fail("engines.tsv", "a curve point lies beyond the top speed");
            double force = std::min(traction * kCarMass, power / std::max(v, 1.0)) - drag * v * v;
            v += force / kCarMass * dt;
            t += dt;
        }
        curve.speed[i] = speeds[i];
        curve.time[i] = std::max(static_cast<int32_t>(std::lround(t * 100.0)), curve.time[i - 1] + 1);
    }
    // Points the race never reads, still ascending: a slow creep onward.
    for (int i = 24; i < 100; ++i) {
        curve.speed[i] = curve.speed[i - 1] + 1;
        curve.time[i] = curve.time[i - 1] + 200;
    }
}

} // namespace build_engines_local

void build_engines(const std::filesystem::path& sources, World& world) {
    using namespace build_engines_local;
    TsvTable t = read_tsv(sources / "engines.tsv", kEngines);
    world.engines.assign(kEngines + 1, EngineRecord{});
    std::set<std::string> seen;
    for (int i = 1; i <= kEngines; ++i) {
        const TsvRow& row = t.rows[i - 1];
        EngineRecord& e = world.engines[i];
        std::string name = cell_text(t, row, "name", 27);
        if (!seen.insert(name).second) fail(where(t, row), "\"" + name + "\" stands twice");
        put_text(e.name, name);
        put_text(e.maker, cell_text(t, row, "maker", 19));
        e.price = cell_number(t, row, "price", 100'000, 999'000);
        e.length = cell_number(t, row, "length", 300, 900);
        e.width = cell_number(t, row, "width", 300, 900);
        e.height = cell_number(t, row, "height", 300, 900);
        e.weight = cell_number(t, row, "weight", 80'000, 250'000);
        e.power = cell_number(t, row, "power", 400, 999);
        e.quality = cell_number(t, row, "quality", 1, 5);
        put_text(e.cylinders_text, cell_text(t, row, "cylinders", 3));
        put_text(e.valves_text, cell_text(t, row, "valves", 3));
        put_text(e.revs_text, cell_text(t, row, "revs", 7));
        put_text(e.capacity_text, cell_text(t, row, "capacity", 7));
        int top_speed = cell_number(t, row, "top_speed", 250, 400);
        put_text(e.top_speed_text, std::to_string(top_speed));
        e.cooling_demand = cell_number(t, row, "cooling", 0, 100);
        // The bench's settings run -100..100 and 2..49; the load moves the
        // optima by up to 15 and 6.
        e.optimum_load = cell_number(t, row, "optimum_load", -85, 85);
        e.optimum_speed = cell_number(t, row, "optimum_speed", 8, 45);
        for (int v = 0; v < 4; ++v) make_curve(e.power, top_speed, kVariants[v], e.curves[v]);
    }
}
