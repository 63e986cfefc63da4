#pragma once

// A sound output of the test's own, for the tests that play: a sound server whose speaker is a
// null sink, and someone listening at it (a null sink that nobody records runs in blocks of up
// to two seconds, and takes a stream's first samples that late). Made before the program meets
// the sound system. Where tools/listening is not built (the Windows build), there is none.

#ifdef PIMPOLY_SOUND_SERVER
#include "Listening.h"
#endif

#include <QString>

#include <memory>

class SoundOutput
{
public:
    // Starts it: why the recordings cannot be heard here, empty where they can.
    QString start()
    {
#ifdef PIMPOLY_SOUND_SERVER
        if (!m_server.start())
            return QStringLiteral("no sound output: ") + m_server.error();
        m_speaker = std::make_unique<Listening::Recorder>(m_server);
        if (!m_speaker->start())
            return QStringLiteral("the speaker cannot be listened to: ") + m_speaker->error();
        return {};
#else
        return QStringLiteral("no sound server of the test's own on this system");
#endif
    }

private:
#ifdef PIMPOLY_SOUND_SERVER
    Listening::SoundServer m_server;
    std::unique_ptr<Listening::Recorder> m_speaker;
#endif
};
