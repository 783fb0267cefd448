#pragma once

#include <array>

namespace Dovi::Adventure {

/// Where the demo edition stops, and what it shows then.
struct DemoStage {
    /// From this day on, walking out of `EndArea` ends the demo.
    static constexpr int EndDay = 2;
    static constexpr char EndArea[] = "Kamar Dovi";
    static constexpr char SceneId[] = "demo:outro";
    static constexpr std::array<const char*, 9> Credits = {
        "DOVI — DEMO",
        "Bab 1: Cempaka, Minggu Pertama",
        "",
        "Cerita & desain permainan  ·  Tim Dovi",
        "Seni piksel kota & interior  ·  Tim Dovi",
        "Materi literasi keuangan syariah  ·  ditinjau narasumber",
        "",
        "Terima kasih sudah memainkan demo ini.",
        "Bab 2 — Jebakan Riba sedang disiapkan.",
    };

    bool Enabled = true;
};

} // namespace Dovi::Adventure
