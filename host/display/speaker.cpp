/*
 * Queues a short square wave on an audio device that is opened at the first beep.
 */
#include "host/display/speaker.hpp"

#include <array>

#include "host/display/quiet_libraries.hpp"

namespace enginecalc::display {
namespace {

constexpr int sample_rate = 22050;
constexpr int pitch_in_hertz = 880;
constexpr Sint8 loudness = 12;

SDL_AudioDeviceID open_device() {
    const QuietLibraries quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec wanted{.freq = sample_rate, .format = AUDIO_S8, .channels = 1, .samples = 512};
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

}  // namespace

void Speaker::beep() {
    // A failed opening is kept as 0 and not tried again.
    if (!device_) device_ = open_device();
    // While one beep is still queued, further ones are dropped.
    if (*device_ == 0 || SDL_GetQueuedAudioSize(*device_) != 0) return;

    std::array<Sint8, sample_rate / 10> square_wave;
    for (int i = 0; Sint8 & sample : square_wave) {
        // The quotient counts half periods: samples 0 to 12 give 0, and sample 13 gives 1 and
        // flips the sign.
        sample = 2 * pitch_in_hertz * i++ / sample_rate % 2 == 0 ? loudness : -loudness;
    }
    SDL_QueueAudio(*device_, square_wave.data(), square_wave.size());
    // SDL opens devices paused.
    SDL_PauseAudioDevice(*device_, 0);
}

}  // namespace enginecalc::display
