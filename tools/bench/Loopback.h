#pragma once

// Windows: listening to what the default audio output plays, from its loopback (WASAPI, shared
// mode) on a thread of its own. Every packet is stamped with the moment the audio engine handed
// it to the output, as the engine reports it; while nothing plays the engine sends no packets,
// which counts as silence. Standard C++ and the Windows API only.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class Loopback
{
public:
    using Clock = std::chrono::steady_clock;

    Loopback() = default;
    ~Loopback();
    Loopback(const Loopback &) = delete;
    Loopback &operator=(const Loopback &) = delete;

    // Starts recording; false with error() when the output cannot be recorded.
    bool start();
    void stop();
    std::string error() const;

    // Seconds from `from` to the first audible sample before `until`: the end of the first
    // 10 ms whose level is audible (as the listening tests judge it, about -60 dBFS), slid a
    // sample at a time and starting no earlier than 10 ms before `from`; negative when nothing
    // was heard.
    double onsetAfter(Clock::time_point from, Clock::time_point until) const;
    // Waits until the engine has had the time to hand over what it played up to `until`.
    void waitFor(Clock::time_point until) const;

private:
    void run();
    // Records until stopped; the reason when it cannot.
    std::string record();

    // A packet: the index of its first sample and when that sample was played.
    struct Packet
    {
        std::size_t first;
        Clock::time_point played;
    };

    std::thread m_thread;
    std::atomic<bool> m_running{false};
    mutable std::mutex m_mutex;
    // What was played, mixed down to one channel, in 16-bit sample units.
    std::vector<float> m_samples;
    std::vector<Packet> m_packets;
    int m_rate = 0;
    bool m_started = false;
    std::string m_error;
};
