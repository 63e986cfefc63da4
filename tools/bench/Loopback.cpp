/*
 * Records what the default output plays, through a WASAPI loopback on a thread of its own, and
 * finds when a sound begins in it. start() launches run(), which sets up COM and stays in record()
 * until stop() clears m_running. record() appends mono samples, and for each packet its first
 * sample's index and steady-clock time; onsetAfter() walks both. The mutex guards these, the rate,
 * the started flag and the error text.
 */
#include "Loopback.h"

#include <windows.h>

#include <audioclient.h>
#include <mmdeviceapi.h>
#include <mmreg.h>

#include <algorithm>
#include <cstdio>

namespace {

// Releases a COM interface when it goes.
template <class T> class Com
{
public:
    Com() = default;
    ~Com()
    {
        if (m_p)
            m_p->Release();
    }
    // A copy would release the same interface a second time.
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;
    T *operator->() const { return m_p; }
    T *get() const { return m_p; }
    // For calls that hand an interface out through a pointer. What is held already would be
    // overwritten without a release, so it is used on an empty object.
    void **out() { return reinterpret_cast<void **>(&m_p); }

private:
    T *m_p = nullptr;
};

// With E_FAIL, "the default output" becomes "the default output failed (0x80004005)". Text beyond
// 127 characters is cut off.
std::string failed(const char *what, HRESULT hr)
{
    char text[128];
    std::snprintf(text, sizeof text, "%s failed (0x%08lx)", what, static_cast<unsigned long>(hr));
    return text;
}

// Negative seconds give an earlier moment, which record() and onsetAfter() both use.
Loopback::Clock::time_point after(Loopback::Clock::time_point t, double seconds)
{
    return t + std::chrono::duration_cast<Loopback::Clock::duration>(
                   std::chrono::duration<double>(seconds));
}

// The sample types a shared-mode mix format comes in.
enum class Sample
{
    Float32,
    Int16,
    Int32,
    Other
};

Sample sampleOf(const WAVEFORMATEX *format)
{
    WORD tag = format->wFormatTag;
    // 22 is the number of bytes WAVEFORMATEXTENSIBLE adds to WAVEFORMATEX. With fewer there is no
    // subformat to read, and the result is Other.
    if (tag == WAVE_FORMAT_EXTENSIBLE && format->cbSize >= 22) {
        // The subformat GUID of a plain type carries its format tag in its first field.
        tag = WORD(reinterpret_cast<const WAVEFORMATEXTENSIBLE *>(format)->SubFormat.Data1);
    }
    if (tag == WAVE_FORMAT_IEEE_FLOAT && format->wBitsPerSample == 32)
        return Sample::Float32;
    if (tag == WAVE_FORMAT_PCM && format->wBitsPerSample == 16)
        return Sample::Int16;
    if (tag == WAVE_FORMAT_PCM && format->wBitsPerSample == 32)
        return Sample::Int32;
    return Sample::Other;
}

} // namespace

Loopback::~Loopback()
{
    // A std::thread destroyed while still joinable ends the whole program.
    stop();
}

bool Loopback::start()
{
    // Set before the thread exists, because record() leaves its loop as soon as it reads false. A
    // second start() needs a stop() first: assigning over a joinable thread ends the program.
    m_running = true;
    m_thread = std::thread([this] { run(); });
    // The thread says within moments whether it records.
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_started || !m_error.empty())
                break;
        }
        // Slept outside the lock, so that the thread can take it to report. The wait is at most
        // about 500 times 10 ms, 5 seconds, after which start() returns false.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

void Loopback::stop()
{
    // The thread sees this once it has taken the packets already waiting. The recording stays in
    // memory for onsetAfter(), and a call without a running thread does nothing.
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
}

std::string Loopback::error() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

void Loopback::run()
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // COM is set up per thread, hence here and not in start(). record() keeps its interfaces in
    // locals, so they are released before CoUninitialize().
    const std::string error = SUCCEEDED(com) ? record() : failed("CoInitializeEx", com);
    if (SUCCEEDED(com))
        CoUninitialize();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!error.empty())
        m_error = error;
}

// Blocks for as long as the recording lasts. Returns an empty string when stop() ended it,
// otherwise what failed.
std::string Loopback::record()
{
    Com<IMMDeviceEnumerator> devices;
    HRESULT hr = CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                  __uuidof(IMMDeviceEnumerator), devices.out());
    if (FAILED(hr))
        return failed("the device enumerator", hr);
    // The output a program plays to when it names none.
    Com<IMMDevice> output;
    hr = devices->GetDefaultAudioEndpoint(eRender, eConsole,
                                          reinterpret_cast<IMMDevice **>(output.out()));
    if (FAILED(hr))
        return failed("the default output", hr);
    Com<IAudioClient> client;
    hr = output->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, client.out());
    if (FAILED(hr))
        return failed("the output's audio client", hr);
    WAVEFORMATEX *mix = nullptr;
    hr = client->GetMixFormat(&mix);
    if (FAILED(hr))
        return failed("the output's mix format", hr);
    const Sample sample = sampleOf(mix);
    const int channels = mix->nChannels;
    const int rate = int(mix->nSamplesPerSec);
    // 200 ms of buffer, in 100 ns units.
    hr = client->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_LOOPBACK, 2000000, 0, mix,
                            nullptr);
    // Freed ahead of both checks below, so neither return leaks it; what is needed later was
    // copied out above.
    CoTaskMemFree(mix);
    if (sample == Sample::Other)
        return "the output mixes in a sample format not read here";
    if (FAILED(hr))
        return failed("the output's loopback", hr);
    Com<IAudioCaptureClient> capture;
    hr = client->GetService(__uuidof(IAudioCaptureClient), capture.out());
    if (FAILED(hr))
        return failed("the loopback's capture client", hr);
    hr = client->Start();
    if (FAILED(hr))
        return failed("starting the loopback", hr);
    {
        // The rate and the flag change under one lock, and only once the stream runs: whoever sees
        // m_started also has a valid rate.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rate = rate;
        m_started = true;
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<float> mono;
    std::string error;
    while (m_running && error.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        UINT32 waiting = 0;
        // Takes all the packets that wait before sleeping again, so that the buffer does not fill
        // up.
        while (error.empty() && SUCCEEDED(hr = capture->GetNextPacketSize(&waiting)) &&
               waiting > 0) {
            BYTE *data = nullptr;
            UINT32 frames = 0;
            DWORD flags = 0;
            UINT64 position = 0;
            UINT64 stamp = 0;
            hr = capture->GetBuffer(&data, &frames, &flags, &position, &stamp);
            // Leaves hr failed, which the check after this loop turns into the error that ends the
            // recording.
            if (FAILED(hr))
                break;
            // The engine's stamp is performance-counter time in 100 ns units; the steady clock's
            // moment for it is found from both clocks read now.
            LARGE_INTEGER counter;
            QueryPerformanceCounter(&counter);
            const Clock::time_point now = Clock::now();
            // In the stamp's unit. With a 10 MHz counter at 50,000,000 this is 5e7; a stamp of
            // 4.99e7 is then 0.01 s back, and the packet's time is 10 ms before `now`.
            const double counterNow = double(counter.QuadPart) * 1e7 / double(frequency.QuadPart);
            const Clock::time_point played = after(now, (double(stamp) - counterNow) / 1e7);
            mono.assign(frames, 0.f);
            // For a packet flagged silent the data is not to be read. Its zeros are still stored,
            // so the silence keeps its length.
            if (!(flags & AUDCLNT_BUFFERFLAGS_SILENT)) {
                for (UINT32 f = 0; f < frames; ++f) {
                    float sum = 0;
                    for (int c = 0; c < channels; ++c) {
                        const std::size_t i = std::size_t(f) * channels + c;
                        switch (sample) {
                        case Sample::Float32:
                            // All types are brought to the 16-bit range: a float of 1.0 becomes
                            // 32768, and a 32-bit sample is divided by 65536.
                            sum += reinterpret_cast<const float *>(data)[i] * 32768.f;
                            break;
                        case Sample::Int16:
                            sum += reinterpret_cast<const std::int16_t *>(data)[i];
                            break;
                        case Sample::Int32:
                            sum += reinterpret_cast<const std::int32_t *>(data)[i] / 65536.f;
                            break;
                        case Sample::Other:
                            break;
                        }
                    }
                    // The mean of the channels: a sound in one of two channels counts at half its
                    // amplitude.
                    mono[f] = sum / channels;
                }
            }
            // `data` is no longer valid after this, so the samples were copied to `mono` first.
            capture->ReleaseBuffer(frames);
            std::lock_guard<std::mutex> lock(m_mutex);
            // The index is taken before the samples are added. For a wrong stamp the time comes
            // from the indexes: a packet at 5280 after one at 4800, at 48000 Hz, is placed 480 /
            // 48000 = 10 ms later.
            Packet packet{m_samples.size(), played};
            // A stamp the engine marks as wrong: the packet follows the one before it.
            if ((flags & AUDCLNT_BUFFERFLAGS_TIMESTAMP_ERROR) && !m_packets.empty())
                packet.played = after(m_packets.back().played,
                                      double(packet.first - m_packets.back().first) / rate);
            m_packets.push_back(packet);
            m_samples.insert(m_samples.end(), mono.begin(), mono.end());
        }
        if (FAILED(hr))
            error = failed("recording the loopback", hr);
    }
    client->Stop();
    return error;
}

// Slides a 10 ms window over the samples and returns the seconds from `from` to the end of the
// first window that is loud enough. Returns -1 if there is none before `until` or nothing was
// recorded.
double Loopback::onsetAfter(Clock::time_point from, Clock::time_point until) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_rate <= 0)
        return -1;
    // The samples in 10 ms: 480 at 48000 Hz. The threshold is then 900 * 480 = 432000, a sum of
    // squares that a steady level of 30 just reaches.
    const std::size_t n = std::size_t(m_rate / 100);
    // About -60 dBFS over 10 ms, as the listening tests hear it.
    const double threshold = 30.0 * 30.0 * double(n);
    // Begins one window early, so that a sound already playing at `from` can fill the window by
    // then.
    const Clock::time_point earliest = after(from, -0.010);
    double sum = 0;
    std::size_t run = 0;
    Clock::time_point last{};
    for (std::size_t p = 0; p < m_packets.size(); ++p) {
        // A packet's samples end where the next packet's begin; the last one runs to the end of
        // the recording.
        const std::size_t end =
            p + 1 < m_packets.size() ? m_packets[p + 1].first : m_samples.size();
        for (std::size_t i = m_packets[p].first; i < end; ++i) {
            const Clock::time_point t =
                after(m_packets[p].played, double(i - m_packets[p].first) / m_rate);
            if (t < earliest)
                continue;
            if (t >= until)
                return -1;
            // A gap between packets (nothing played) starts the 10 ms afresh.
            if (run > 0 && t - last > std::chrono::milliseconds(2)) {
                sum = 0;
                run = 0;
            }
            last = t;
            sum += double(m_samples[i]) * m_samples[i];
            // Drops the square of the sample that has left the window. `run` counts samples
            // without a gap, so i - n still lies in the same stretch.
            if (++run > n)
                sum -= double(m_samples[i - n]) * m_samples[i - n];
            if (run >= n && sum >= threshold) {
                // One sample's length is added because t is where the last sample starts and the
                // window ends with it.
                const double heard = std::chrono::duration<double>(t - from).count() + 1.0 / m_rate;
                // A window that fills just before `from` would give a negative time; it counts as
                // heard at once.
                return std::max(0.0, heard);
            }
        }
    }
    return -1;
}

// Call it before onsetAfter() with the same `until`, which otherwise may search a recording that
// does not reach that far yet.
void Loopback::waitFor(Clock::time_point until) const
{
    // The engine hands a packet over every 10 ms or so; what it has not handed over 100 ms after
    // `until` was silence.
    std::this_thread::sleep_until(after(until, 0.1));
}
