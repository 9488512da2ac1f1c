// The protected store on the real SQLite file, holding every key of the table: the calls the
// game makes several times per frame. Goals: a read within 5 us, a write within 50 us.
#include "app/SettingsLoader.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/RetryingPreferences.h"
#include "engine/storage/SqlitePreferences.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/run/StorageKeys.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

void fillWithTheKeyTable(engine::Preferences& store) {
    for (const game::StorageKey& key : game::storageKeyTable()) {
        if (key.plain) {
            store.setInt(key.name, 1);
        } else if (key.type == game::StorageType::Float) {
            game::ProtectedPrefs::SetFloat(key.name, 1234.5f);
        } else if (key.type == game::StorageType::Text) {
            game::ProtectedPrefs::SetString(key.name, "Tuesday, 22 December 2026");
        } else {
            game::ProtectedPrefs::SetInt(key.name, 1500);
        }
    }
}

// One store for the whole benchmark program, in a temporary data folder removed at exit.
class BenchStore {
public:
    enum class Kind { Sqlite, Memory };

    static void bind(Kind kind) {
        static BenchStore sqlite(Kind::Sqlite);
        static BenchStore memory(Kind::Memory);
        BenchStore& chosen = kind == Kind::Sqlite ? sqlite : memory;
        game::ProtectedPrefs::configure(*chosen.store_, "3d1219c7c4c5404aaa1f6d2a48adfda4", settings());
    }

    ~BenchStore() {
        game::ProtectedPrefs::unconfigure();
        store_.reset();
        database_.reset();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

private:
    explicit BenchStore(Kind kind) {
        log_.setStderr(false);
        if (kind == Kind::Sqlite) {
            std::string pattern = (std::filesystem::temp_directory_path() / "lanerunner-bench-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) std::abort();
            folder_ = pattern;
            // As the game has it: the database behind the layer that keeps refused writes.
            database_ = std::make_unique<engine::SqlitePreferences>(folder_, log_);
            store_ = std::make_unique<engine::RetryingPreferences>(*database_, log_);
        } else {
            store_ = std::make_unique<engine::MemoryPreferences>();
        }
        game::ProtectedPrefs::configure(*store_, "3d1219c7c4c5404aaa1f6d2a48adfda4", settings());
        fillWithTheKeyTable(*store_);
    }

    static const game::ProtectedStoreSettings& settings() {
        static const auto loaded =
            lanerunner::loadSettings(lanerunner::settingsFileIn(LANERUNNER_CONTENT_DIR)).protectedStore;
        return loaded;
    }

    engine::Log log_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::SqlitePreferences> database_;
    std::unique_ptr<engine::Preferences> store_;
};

void getInt(benchmark::State& state, BenchStore::Kind kind) {
    BenchStore::bind(kind);
    for (auto _ : state) benchmark::DoNotOptimize(game::ProtectedPrefs::GetInt("Coins"));
}

void setInt(benchmark::State& state, BenchStore::Kind kind) {
    BenchStore::bind(kind);
    std::int32_t value = 0;
    for (auto _ : state) game::ProtectedPrefs::SetInt("Coins", ++value);
}

void hasKey(benchmark::State& state, BenchStore::Kind kind) {
    BenchStore::bind(kind);
    for (auto _ : state) benchmark::DoNotOptimize(game::ProtectedPrefs::HasKey("Player"));
}

// "sqlite": the database file, the figures the goals are about; "memory": the codec's share.
BENCHMARK_CAPTURE(getInt, sqlite, BenchStore::Kind::Sqlite)->Name("ProtectedPrefs_GetInt/sqlite");
BENCHMARK_CAPTURE(getInt, memory, BenchStore::Kind::Memory)->Name("ProtectedPrefs_GetInt/memory");
BENCHMARK_CAPTURE(setInt, sqlite, BenchStore::Kind::Sqlite)->Name("ProtectedPrefs_SetInt/sqlite");
BENCHMARK_CAPTURE(setInt, memory, BenchStore::Kind::Memory)->Name("ProtectedPrefs_SetInt/memory");
BENCHMARK_CAPTURE(hasKey, sqlite, BenchStore::Kind::Sqlite)->Name("ProtectedPrefs_HasKey/sqlite");
BENCHMARK_CAPTURE(hasKey, memory, BenchStore::Kind::Memory)->Name("ProtectedPrefs_HasKey/memory");

} // namespace
