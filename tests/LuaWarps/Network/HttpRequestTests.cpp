/*
 * Drives HttpRequest from Lua against test web servers and checks both the request that arrives
 * and the answer the script gets. The fixture defines Lua helpers for the two kinds of upload, and
 * their callbacks note events that the tests collect with TakeEvents. An S3 upload reaches a test
 * server only after UseAsStorage has named it as the storage host, and succeeds over HTTPS only
 * once its certificate authority has been added. Confidential arguments contain the word SECRET,
 * which the fixture looks for in the log after every test.
 */
#include "Core.Runtime/Network/HttpRequest.h"

#include "Engine/Base/Hashes.h"
#include "Engine/Os/Files.h"
#include "Engine/Os/ProjectSettings.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Web/WebClient.h"
#include "LuaWarps/Network/ScriptedTest.h"
#include "Support/Directories.h"
#include "Support/WebServer.h"

using namespace Testing;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Only the start of the record; the message after it differs from failure to failure, so it is
// matched as a prefix.
constexpr const char* kErrorRecord = R"(done {"respCode":-1,"msg":")";

class HttpRequestThreaded : public ScriptedTest {
protected:
    HttpRequestThreaded() {
        // The default time is the last second of a leap day in UTC, so an error of one second or a
        // local time zone would give a day that no longer fits the signing key. The texture is an
        // object and cannot be written into this text, so setUp receives it afterwards.
        RunLua(R"(
            function setUp(...) texture = ... end
            done, PlayerModel = noter("done"), { PostPic2AWSErroTips = noter("tips") }
            function upload(url)
                HttpRequest.HttpUploadFile(url, "dir/", "pic", "param", "id", "SECRET-policy",
                                           "SECRET-signature", "server", done, texture)
            end
            function uploadToS3(bucket, date, dateKey)
                HttpRequest.HttpUploadFileToAws(bucket, 'a"b\\/', date or "1709251199", "pic", "SECRET-id",
                                                dateKey or "00", "eu-west-1", done, "param", texture)
            end)");
        LuaState::Main()->Call("setUp", std::array{Variant(texture)});
    }

    // Runs after each test, so a new test is covered as long as its confidential values contain
    // this word.
    ~HttpRequestThreaded() override { EXPECT_EQ(CountLogged("SECRET"), 0); }

    // The bucket name goes in front of this host, as in pictures.game.localhost. Doubled braces
    // are fmt's way of writing single ones.
    static void UseAsStorage(const WebServer& server) {
        ProjectSettings::Parse(fmt::format(
            R"({{"network": {{"storageHost": "game.localhost:{}"}}}})", server.GetPort()));
    }

    const Ref<Texture2D> texture = MakeRef<Texture2D>(3, 2);
};

TEST_F(HttpRequestThreaded, PostsItsParametersInTheQueryAndKeepsThemOutOfTheLog) {
    WebServer server;
    server.Serve("/login", {"welcome"});
    // The first Post has no callback and the second calls done before it returns, hence one event.
    // PostAsync has not reported yet when the count is checked again, so its event only shows up
    // in TakeEvents.
    RunLua("url = '" + server.GetUrl("/login") + R"('
        HttpRequest.Post(url, "token=SECRET&name=a b%21")
        HttpRequest.Post(url, "", done)
        equal(#events, 1)
        HttpRequest.PostAsync(url, "token=SECRET", done)
        equal(#events, 1))");
    EXPECT_THAT(TakeEvents(2), ElementsAre("done welcome", "done welcome"));

    const WebServer::Request request = server.GetRequests().at(0);
    EXPECT_EQ(request.method, "POST");
    // The space is encoded, but the %21 that was already encoded stays as it is and does not
    // become %2521.
    EXPECT_EQ(request.target, "/login?token=SECRET&name=a%20b%21");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "");
}

TEST_F(HttpRequestThreaded, EveryFailedPostOrUploadGivesTheErrorRecord) {
    const WebServer notFound;
    const WebServer untrusted(WebServer::Scheme::Https);
    const std::pair<std::string, std::string> failures[]{
        {notFound.GetUrl("/"), "ProtocolError"},
        {WebServer::GetRefusingUrl(), "ConnectFailure"},
        {untrusted.GetUrl("/"), "TrustFailure"},
        {"file:///etc/passwd", "InvalidRequest"},
        {"gopher://127.0.0.1:1/", "InvalidRequest"},
    };
    ExpectError("ProtocolError", 2);
    ExpectError("ConnectFailure", 2);
    ExpectError("TrustFailure", 2);
    ExpectError("InvalidRequest", 2);
    ExpectError("[HttpClient RespCallback] Exception: err=");
    ExpectError("[HttpClient GetRequestStreamCallback] Exception: ", 4);
    for (const auto& [url, status] : failures) {
        // For a URL that cannot be requested at all, Post raises instead of calling done. That
        // leaves two events, from upload and PostAsync, where the other failures give three.
        const bool raises = status == "InvalidRequest";
        RunLua("url = '" + url + "'; upload(url); HttpRequest.PostAsync(url, 'a=SECRET', done)");
        // pcall returns true when nothing was raised, so the two values must be opposites.
        EXPECT_NE(RunLua("return pcall(HttpRequest.Post, url, 'a=SECRET', done)").To<bool>(),
                  raises);
        EXPECT_THAT(TakeEvents(raises ? 2 : 3), Each(StartsWith(kErrorRecord))) << url;
    }
    // The connection was given up over the certificate before any request, and so any parameter,
    // was sent.
    EXPECT_TRUE(untrusted.GetRequests().empty());
}

TEST_F(HttpRequestThreaded, UploadsAFormThatTheGameServerSigned) {
    WebServer server;
    server.Serve("/", {"ignored"});
    RunLua("upload('" + server.GetUrl("/") + "')");
    EXPECT_THAT(TakeEvents(1), ElementsAre("done param"));

    // Each part opens with two dashes and the boundary; the closing line of the body has two more
    // dashes at its end.
    const std::string part = "--484747489484\r\nContent-Disposition: form-data; name=";
    const auto field = [&](const std::string& name, const std::string& value) {
        return part + '"' + name + "\"\r\n\r\n" + value + "\r\n";
    };
    const WebServer::Request request = server.GetRequests().at(0);
    EXPECT_EQ(request.headers.at("content-type"), "multipart/form-data; boundary=484747489484");
    EXPECT_FALSE(request.headers.contains("expect"));
    // The whole body is compared, so the order of the fields counts as well, with the file last.
    EXPECT_EQ(request.body, field("Content-success_action_status", "200") +
                                field("OSSAccessKeyId", "id") + field("policy", "SECRET-policy") +
                                field("signature", "SECRET-signature") +
                                field("key", "dir/pic.png") + field("callback", "server") + part +
                                "\"file\"; filename=\"Test\"\r\nContent-Type: image/png\r\n\r\n" +
                                texture->EncodeToPNG() + "\r\n--484747489484--\r\n");
    // The digest is passed in upper case, so the comparison must not depend on the case of the hex
    // digits.
    EXPECT_TRUE(HttpRequest::VerifyMd5Hash(
        texture, Strings::ToUpper(Hashes::Md5Hex(texture->EncodeToPNG()))));
}

TEST_F(HttpRequestThreaded, AnIndependentSignerAcceptsTheS3Upload) {
    WebServer server(WebServer::Scheme::Https);
    // Without this the server's certificate would be refused and no request would arrive.
    WebClient::SetExtraCertificateAuthority(server.GetCertificateFile());
    UseAsStorage(server);
    server.Serve("/",
                 {"<?xml version='1.0'?><PostResponse><Key>a&amp;b</Key></PostResponse>", 201});

    // The first step of AWS Signature Version 4 key derivation. The client is given only this key
    // for one day, never the secret it was made from.
    const std::string dateKey = Hashes::ToHex(Hashes::HmacSha256("AWS4the secret key", "20240229"));
    // Puts a space after each pair of digits, which the upload must accept. The outer parentheses
    // drop the count that gsub returns second.
    RunLua("uploadToS3('pictures', nil, (('" + dateKey + "'):gsub('..', '%0 ')))");
    EXPECT_THAT(TakeEvents(1), ElementsAre("done param>>a&b"));

    const WebServer::Request request = server.GetRequests().at(0);
    EXPECT_EQ(request.version, "HTTP/1.0");
    EXPECT_THAT(request.headers.at("host"), StartsWith("pictures.game.localhost:"));
    const std::string file = ScratchDirectory() + "/upload";
    // With the content type in front, the file reads as a complete MIME message, so the checker
    // can find the boundary and split the form.
    Files::Write(file,
                 "Content-Type: " + request.headers.at("content-type") + "\r\n\r\n" + request.body);
    const std::string checker = SourceDirectory() + "/tests/LuaWarps/Network/check_s3_upload.py";
    EXPECT_EQ(std::system(fmt::format("/usr/bin/python3 '{}' '{}'", checker, file).c_str()), 0);
}

TEST_F(HttpRequestThreaded, AFailedS3UploadGoesToTheScriptsErrorFunction) {
    WebServer server(WebServer::Scheme::Https);
    UseAsStorage(server);
    server.Serve("/", {"<Error/>"});
    ExpectError("上传错误:err=", 3);
    ExpectError("[HttpClient RespCallback] Exception: err=");

    // The first three calls raise in the script: a word, the largest signed 64-bit integer, and an
    // odd number of hex digits. The two bad bucket names do not raise but reach the tips function.
    RunLua(R"(
        raises("date is not", uploadToS3, "pictures", "tomorrow")
        raises("date is not", uploadToS3, "pictures", "9223372036854775807")
        raises("not hexadecimal", uploadToS3, "pictures", nil, "abc")
        uploadToS3("127.0.0.1:1/")
        uploadToS3(""))");
    EXPECT_THAT(TakeEvents(2), Each(HasSubstr("tips The bucket name is not a host label")));

    // Must come before the certificate authority is added, or the upload would get through and the
    // server would have a request.
    RunLua("uploadToS3('untrusted')");
    EXPECT_THAT(TakeEvents(1), ElementsAre(StartsWith("tips ")));
    EXPECT_TRUE(server.GetRequests().empty());

    WebClient::SetExtraCertificateAuthority(server.GetCertificateFile());
    // Now the request arrives, and the failure comes from the reply, which has no PostResponse
    // element.
    RunLua("uploadToS3('pictures')");
    EXPECT_THAT(TakeEvents(1), ElementsAre("tips The reply holds no PostResponse"));
}

} // namespace
