#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/ports/ports.h"
#include "engine/render/draw_list.h"

namespace zibbo::test {

/// Decodes nothing; remembers which atlases are held and what was drawn last.
struct RecordingRenderer final : engine::Renderer {
    engine::AtlasId begin_atlas(std::string_view /*encoded*/) override {
        return *atlases.insert(static_cast<engine::AtlasId>(++atlases_made)).first;
    }
    engine::AtlasId add_atlas_on_demand(std::string_view encoded) override {
        return begin_atlas(encoded);
    }
    bool finish_atlas(engine::AtlasId /*atlas*/) override { return !failing; }
    void free_atlas(engine::AtlasId atlas) override { atlases.erase(atlas); }
    void draw(const engine::DrawList& list) override {
        last_frame = list;
        ++frames_drawn;
    }

    std::set<engine::AtlasId> atlases;
    engine::DrawList last_frame{{}};
    int atlases_made = 0;
    int frames_drawn = 0;
    bool failing = false;
};

struct FakeAudio final : engine::Audio {
    engine::SoundId begin_sound(std::string_view name, std::string_view /*encoded*/) override {
        names.emplace_back(name);
        return static_cast<engine::SoundId>(names.size());
    }
    bool finish_sound(engine::SoundId /*sound*/) override { return true; }
    void free_sound(engine::SoundId /*sound*/) override {}
    void play_sound(engine::SoundId sound) override {
        played.push_back(names.at(static_cast<std::size_t>(sound) - 1));
    }
    void play_music(std::string_view /*encoded*/) override {
        music_playing = true;
        ++music_starts;
    }
    void stop_music() override { music_playing = false; }

    int times_played(std::string_view name) const {
        return static_cast<int>(std::ranges::count(played, name));
    }

    std::vector<std::string> names;
    /// File names, such as "sound_click", in the order played.
    std::vector<std::string> played;
    bool music_playing = false;
    int music_starts = 0;
};

/// Requests wait until the test answers them, or until the next poll if there is a `server`.
struct FakeHttp final : engine::Http {
    struct Request {
        std::string url;
        std::string form;
    };
    using Answer = std::optional<std::string>;

    void post(const std::string& url, std::string form, Completion done) override {
        requests.push_back({url, std::move(form)});
        waiting.emplace_back(requests.back(), std::move(done));
    }
    void poll(std::chrono::milliseconds /*patience*/) override {
        for (auto due = waiting.size(); server && due > 0; --due)
            answer(server(waiting.front().first));
    }
    /// Completes the oldest request; with nothing, as a network failure.
    void answer(Answer body) {
        const Completion done = std::move(waiting.at(0).second);
        waiting.pop_front();
        done(std::move(body));
    }

    std::function<Answer(const Request&)> server;
    std::vector<Request> requests;
    std::deque<std::pair<Request, Completion>> waiting;
};

struct FakeStorage final : engine::Storage {
    std::optional<std::string> read(std::string_view name) override {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    }
    void write(std::string_view name, std::string_view content) override {
        if (refusing) throw engine::StorageError("the disk is full");
        files[std::string(name)] = content;
        ++writes;
    }
    std::string set_aside(std::string_view name) override {
        auto file = files.extract(std::string(name));
        file.key() += ".damaged";
        return files.insert(std::move(file)).position->first;
    }

    std::map<std::string, std::string, std::less<>> files;
    int writes = 0;
    bool refusing = false;
};

struct FakeRuntime final : engine::Runtime {
    engine::WallTime now() override { return std::chrono::round<std::chrono::milliseconds>(time); }
    std::uint64_t secure_random() override { return random.next(); }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void exit() override { exited = true; }

    /// The scripted player moves it on with every step; a test may move it too.
    std::chrono::sys_time<std::chrono::microseconds> time{std::chrono::seconds(1'800'000'000)};
    engine::Random random{0xD1CE};
    std::vector<std::string> opened_urls;
    bool exited = false;
};

/// A fake of every port. It outlives the games that run on it, as a real device does.
struct FakeDevice {
    engine::Ports ports() { return {*screen, audio, http, storage, runtime}; }

    RecordingRenderer renderer;
    FakeAudio audio;
    FakeHttp http;
    FakeStorage storage;
    FakeRuntime runtime;
    /// Point it at a real renderer to see the game.
    engine::Renderer* screen = &renderer;
};

}  // namespace zibbo::test
