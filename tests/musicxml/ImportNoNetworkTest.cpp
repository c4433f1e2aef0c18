// External DTDs and entities are never fetched: a local server named in the
// file never sees a connection.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ImportTestSupport.h"
#include "support/ScoreDump.h"
#include "model/DocumentScoreElement.h"
#include "model/ScoreDeleter.h"

namespace {

// A listening socket on 127.0.0.1 that records whether anyone connected.
class Listener {
public:
    Listener()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || listen(m_socket, 4) != 0 || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        fcntl(m_socket, F_SETFL, O_NONBLOCK);
        m_port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    int Port() const { return m_port; }
    bool SomeoneConnected() const
    {
        const int peer = accept(m_socket, nullptr, nullptr);
        if (peer < 0)
            return false;
        close(peer);
        return true;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};

TEST(ImportNoNetwork, ExternalDtdAndEntitiesAreNeverFetched)
{
    Listener server;
    ASSERT_NE(server.Port(), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());
    TempDir dir;

    // An external DTD and an entity it would declare: the DTD is not read,
    // the reference is dropped, the score is read.
    const std::string withDtd = dir.File("dtd.xml");
    WriteWholeFile(withDtd, "<?xml version=\"1.0\" standalone=\"no\"?>\n"
                            "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" \"" + url + "/partwise.dtd\">\n"
                            "<score-partwise><work><work-title>a&fromdtd;b</work-title></work>"
                            "<part-list><score-part id=\"P1\"/></part-list>"
                            "<part id=\"P1\"><measure number=\"1\"/></part></score-partwise>\n");
    EXPECT_FALSE(ImportInto(withDtd).Failed());
    EXPECT_EQ(DumpRoot(), "title=ab composer= poet= rights= staff/24 | clef:G2");

    // Declared external entities, general and parameter: refused unread.
    const std::string withEntities = dir.File("entities.xml");
    WriteWholeFile(withEntities, "<?xml version=\"1.0\"?>\n<!DOCTYPE score-partwise [\n"
                                 "<!ENTITY % remote SYSTEM \"" + url + "/p.dtd\"> %remote;\n"
                                 "<!ENTITY text SYSTEM \"" + url + "/text.xml\">]>\n"
                                 "<score-partwise><work><work-title>&text;</work-title></work>"
                                 "<part id=\"P1\"><measure number=\"1\"/></part></score-partwise>\n");
    EXPECT_EQ(ImportInto(withEntities).kind, ImportFailure::Entities);

    EXPECT_FALSE(server.SomeoneConnected());
    ScoreDeleter().DeleteAll();
}

} // namespace
