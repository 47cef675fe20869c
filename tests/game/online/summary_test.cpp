// The save summary on its way to a recording server: every field in its place, the summary
// decrypts with the shared key, the reply sets the advert shares and cannot slip markup into the
// version label, which marks a newer version; and the cipher agrees with the vectors made by an
// independent implementation.
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/net/cipher.h"
#include "engine/net/local_server.h"
#include "game/online/save_summary.h"
#include "online_fixture.h"

namespace online_testing {
namespace {

const std::vector<std::string> kFields = {"coin",
                                          "gem",
                                          "consumeCoin",
                                          "questEnd",
                                          "p",
                                          "firstBoot",
                                          "bootCount",
                                          "sendTime",
                                          "uid",
                                          "charaName",
                                          "rewardVideo",
                                          "totalPlayTime",
                                          "isNotificationOff",
                                          "inGameDate",
                                          "Savanna",
                                          "Friendly",
                                          "quality",
                                          "Volume",
                                          "lang",
                                          "gameOverCount",
                                          "retry",
                                          "retire",
                                          "larger",
                                          "smaller",
                                          "device",
                                          "os",
                                          "ver",
                                          "isIOS",
                                          "Memory",
                                          "event",
                                          "dataVorl"};

struct Received {
  std::string d, queryCode;
  engine::net::ServerRequest request;
};

class Summary : public OnlineTest {};

TEST_F(Summary, FiveSummariesReachTheServerWithTheirFieldsInOrder) {
  std::vector<Received> received;
  engine::net::LocalServer server;
  server.HandleOnMainThread("POST", "/zelmorixSimulator/api.php", [&](const engine::net::ServerRequest& r) {
    received.push_back({r.Param("d"), r.Param("p"), r});
    // A server that tries to put markup into the version label.
    return engine::net::ServerReply{200, "login\tx\nadRate\t0.5\t0.5\t0.8\t0.2\nlatestVer\t<b>9</b>\n"};
  });
  ASSERT_TRUE(server.Start());
  const Com::ServerAccess access{server.base_url() + "/zelmorixSimulator/", "Qr8pLm2x", "Fz3kWq9d",
                                 "abcdefghijklmnopqrstuvwxyzabcdef", "01234567890123456789012345678901"};
  Com::SetServerAccess(access);
  Com::_eventStr_preb.clear();
  Com::_latestVer.clear();
  store().SetInt("coin", 500);
  store().SetString("charaName", "さくら & Co");

  const std::vector<std::string> events = {"Splash", "EditManager", "L159 GameManager PreInit:Start",
                                           "GameOver", "suspend"};
  for (const auto& e : events) {
    Com::SaveSaver(e);
    EXPECT_TRUE(received.size() < 5) << "the upload waits for no answer";
    WaitNet();
    Seconds(0.5);
  }
  ASSERT_EQ(received.size(), events.size());
  std::string previous;
  for (size_t i = 0; i < events.size(); ++i) {
    const auto& form = received[i].request.form;
    std::vector<std::string> names;
    for (const auto& [name, value] : form) names.push_back(name);
    EXPECT_EQ(names, kFields);
    EXPECT_EQ(received[i].queryCode, access.query_code);
    EXPECT_EQ(received[i].request.Param("p"), access.query_code) << "the query code comes first";
    EXPECT_EQ(form[4].second, access.form_code);
    EXPECT_EQ(form[9].second, "さくら & Co");
    EXPECT_EQ(form[29].second, previous + "-" + events[i]);
    previous = events[i];
    auto plain = engine::net::DecryptFromBase64(form[30].second, access.key_text, access.iv_text);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, received[i].d + "\t500\t0\t0\t0\t0\t0\t0\t0\t0");
  }
  EXPECT_FLOAT_EQ(BannerManager::_adRate_mobileAds, 0.8f);
  EXPECT_FLOAT_EQ(BannerManager::_adRate_videoAds, 0.2f);
  EXPECT_EQ(Com::_latestVer, "") << "a version that is no number is not taken";
  for (const auto& secret : {access.query_code, access.form_code, access.key_text, access.iv_text})
    EXPECT_FALSE(store().Has(secret));
}

TEST_F(Summary, ReplyLinesEndAtTheFirstThatCannotBeHandled) {
  BannerManager::_adRate_mobileAds = BannerManager::_adRate_videoAds = 0;
  Com::_latestVer.clear();
  Com::HandleSummaryReply("latestVer\t2.4\nadRate\t1\t1\t0.7\tzero\nlatestVer\t3.0\n");
  EXPECT_EQ(Com::_latestVer, "2.4");
  EXPECT_FLOAT_EQ(BannerManager::_adRate_mobileAds, 0.7f);
  EXPECT_FLOAT_EQ(BannerManager::_adRate_videoAds, 0);
}

TEST(VersionLabel, ANewerLatestVersionStandsOutReadAsADecimalNumber) {
  struct Case {
    const char *app, *latest;
    bool isEn;
    std::string text;
  };
  const Case cases[] = {
      {"2.3", "2.4", false, "Ver 2.3　最新 <color=#FFFF00><b><size=20>2.4</size></b></color>"},
      {"2.3", "2.4", true, "Ver 2.3　Latest<color=#FFFF00><b><size=20>2.4</size></b></color>"},
      {"2.3", "2.3", false, "Ver 2.3　最新 2.3"},
      {"2.9", "2.10", false, "Ver 2.9　最新 2.10"},  // 2.10 reads as 2.1
      {"2.3", "", false, "Ver 2.3　"},
  };
  for (const Case& c : cases) EXPECT_EQ(Com::VerText(c.app, c.latest, c.isEn), c.text) << c.latest;
}

TEST_F(Summary, CipherMatchesTheVectors) {
  std::ifstream file("tests/engine/net/rijndael-256.tsv");
  ASSERT_TRUE(file) << "vector file";
  std::string line;
  std::getline(file, line);  // the header
  int rows = 0;
  while (std::getline(file, line)) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 4) continue;
    Com::SetServerAccess(
        Com::ServerAccess{"http://127.0.0.1:1/zelmorixSimulator/", "", "", cells[0], cells[1]});
    EXPECT_EQ(Com::EncryptString(cells[2]), cells[3]) << cells[2];
    ++rows;
  }
  EXPECT_GT(rows, 0);
  Com::SetServerAccess(Com::ServerAccess{"http://127.0.0.1:1/zelmorixSimulator/", "", "", "", ""});
  EXPECT_FALSE(Com::EncryptString("1\t2")) << "no key, no summary";
}

}  // namespace
}  // namespace online_testing
