// New drivers and engineers drawn from the name pools.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "content/name_pools.h"
#include "engine/random.h"
#include "world/people.h"
#include "world/world_tables.h"

namespace {

// "Given Surname" and the surname in capitals; returns the surname's index.
template <size_t N, size_t M>
int32_t draw_name(char (&name)[N], char (&short_name)[M]) {
    const int32_t given = random_range(0, static_cast<int32_t>(std::size(kGivenNamePool)) - 1);
    const int32_t surname = random_range(0, static_cast<int32_t>(std::size(kSurnamePool)) - 1);
    // snprintf cuts the full name to N - 1 characters and always terminates it.
    std::snprintf(name, N, "%s %s", kGivenNamePool[given], kSurnamePool[surname]);
    std::memset(short_name, 0, M);
    // The buffer is zeroed and at most M - 1 characters are copied, so a long surname is cut and
    // the short name stays terminated.
    for (size_t i = 0; i + 1 < M && kSurnamePool[surname][i] != '\0'; ++i)
        short_name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(kSurnamePool[surname][i])));
    return surname;
}

} // namespace

void generate_new_driver(int32_t n) {
    if (n < 1 || n > kDriverCount) return;
    DriverRecord& r = g_drivers[n];
    r = DriverRecord{};
    // The cleared record would have race entry 0, which is a real car slot; -1 means none.
    r.race_entry = -1;
    // Only surname indices 0 to 3 give photos 56 to 59, which have a picture; index 4 gives 60,
    // which has none.
    r.photo = draw_name(r.name, r.short_name) + kDriverPhotoBase;
    r.height = random_range(160, 190);
    r.nationality = random_range(1, 15);
    r.age = random_range(18, 24);
    // Height 175 and a roll of 10 give weight 65.
    r.weight = r.height - 120 + random_range(0, 30);
    r.intelligence = random_range(50, 100);
    r.talent = random_range(70, 100);
    r.character = random_range(1, 5);
    r.experience = random_range(1, 20);
    r.fitness = random_range(70, 100);
    r.concentration = random_range(60, 100);
    r.form = random_range(70, 100);
    r.aggressiveness = random_range(70, 100);
    r.availability = 2;
    r.free_mark = 1;
    r.birth_month = random_range(1, 12);
    int32_t salary = 0;
    // Talent 96 adds 2,500,000 and talent 100 adds 4,500,000, before the score's share is added.
    if (r.talent > 80) salary += 500'000;
    if (r.talent > 95) salary += 2'000'000;
    if (r.talent == 100) salary += 2'000'000;
    // driver_score reads g_drivers[n], so it must follow the attribute draws above.
    r.salary = salary + driver_score(n) * 4'000;
}

void generate_new_engineer(int32_t n) {
    if (n < 1 || n > kEngineerCount) return;
    EngineerRecord& r = g_engineers[n];
    // Job and photo are saved here so they survive the reset below.
    const int32_t job = r.job;
    const int32_t photo = r.photo;
    r = EngineerRecord{};
    r.job = job;
    r.photo = photo;
    draw_name(r.name, r.short_name);
    r.nationality = random_range(1, 15);
    r.age = random_range(32, 40);
    r.quality = random_range(3, 5);
    // Quality 4 with a roll of 100 gives 400,000.
    r.salary = r.quality * random_range(80, 120) * 1'000;
    r.motivation = random_range(1, 100);
    r.free_mark = 1;
    r.character = random_range(1, 5);
    r.experience_years = random_range(5, 10);
    r.birth_month = random_range(1, 12);
}
