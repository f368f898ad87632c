#include "engine/platform/Audio.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/platform/Mixer.h"

namespace engine {

namespace {

constexpr size_t PLAYED_KEPT = 1000;

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;
Audio& Audio::operator=(Audio&& other) noexcept = default;

int Audio::play(const std::string& file, bool loop, float volume) {
    if (!mixer_) mixer_ = std::make_unique<Mixer>(silent_);
    const std::optional<double> length = mixer_->length(file);
    if (!length || voices_.size() >= Mixer::CHANNELS) return INVALID_ID;

    if (played_.size() == PLAYED_KEPT) played_.erase(played_.begin());
    played_.push_back(file);
    voices_[++lastId_] = {.file = file, .loop = loop, .volume = std::clamp(volume, 0.0f, 1.0f), .length = *length};
    return lastId_;
}

void Audio::stop(int id) {
    if (voices_.erase(id)) mixer_->stop(id);
}

void Audio::stopAll() {
    while (!voices_.empty()) stop(voices_.begin()->first);
}

void Audio::setLoop(int id, bool loop) {
    if (Voice* voice = find(id)) voice->loop = loop;
}

void Audio::setVolume(int id, float volume) {
    Voice* voice = find(id);
    if (!voice) return;
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
    mixer_->setVolume(id, voice->volume);
}

void Audio::setFinishCallback(int id, std::function<void()> callback) {
    if (Voice* voice = find(id)) voice->onFinish = std::move(callback);
}

void Audio::pauseAll() {
    paused_ = true;
    if (mixer_) mixer_->pause();
}

void Audio::resumeAll() {
    paused_ = false;
    if (mixer_) mixer_->resume();
}

void Audio::uncache(const std::string& file) {
    for (auto next = voices_.begin(); next != voices_.end();) {
        const auto current = next++;
        if (current->second.file == file) stop(current->first);
    }
    if (mixer_) mixer_->forget(file);
}

void Audio::update() {
    if (paused_) return;
    std::vector<int> finished;
    for (auto& [id, voice] : voices_) {
        if (!advance(id, voice)) finished.push_back(id);
    }
    for (int id : finished) {
        Voice* voice = find(id);  // an earlier callback may have stopped it
        if (!voice) continue;
        const auto onFinish = std::move(voice->onFinish);
        stop(id);
        if (onFinish) onFinish();
    }
}

void Audio::shutdown() {
    stopAll();
    mixer_.reset();
}

float Audio::volume(int id) const {
    return isPlaying(id) ? voices_.at(id).volume : 0.0f;
}

std::vector<std::string> Audio::loops() const {
    std::vector<std::string> files;
    for (const auto& [id, voice] : voices_) {
        if (voice.loop) files.push_back(voice.file);
    }
    return files;
}

Audio::Voice* Audio::find(int id) {
    const auto found = voices_.find(id);
    return found == voices_.end() ? nullptr : &found->second;
}

void Audio::start(int id, Voice& voice) {
    voice.started = true;
    voice.startedLooping = voice.loop;
    voice.position = 0;
    mixer_->start(id, voice.file, voice.loop, voice.volume);
}

/// Moves a voice on by one step, and returns whether it goes on. The mixer cannot change the loop flag of a sound under
/// way, so a late change takes effect here, at the end of a round. A sound that could not be played ends, loop or not.
bool Audio::advance(int id, Voice& voice) {
    if (!voice.started) {
        start(id, voice);
        return true;
    }
    // Ended as if it had come to its end, so that nothing waits for it for ever.
    if (mixer_->hasFailed(id)) return false;
    voice.position += STEP_SECONDS;
    const bool endsByClock = mixer_->isSilent() || voice.startedLooping;
    if (endsByClock ? voice.position < voice.length : mixer_->isPlaying(id)) return true;
    if (!voice.loop) return false;

    if (voice.startedLooping) {
        voice.position -= voice.length;
    } else {
        start(id, voice);
    }
    return true;
}

Audio& audio() {
    static Audio* const player = new Audio;
    return *player;
}

}  // namespace engine
