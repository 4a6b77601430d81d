// The avatar and name form: multipart head-only updates, files checked by
// content, squared, and served back.
#include "character_calls.h"
#include "media/avatar_image.h"
#include "service_fixture.h"
#include "test_images.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// Each test starts from Alice's Daggerheart character named "Ash" with heritage name "Old". upload
// sends a multipart PATCH to that character's system route, and stored reads the record back
// through the generic character route.
class AvatarsTest : public ServiceTest {
protected:
  void SetUp() override {
    ServiceTest::SetUp();
    token = token_for("alice");
    character = create_character(m_port, token, "daggerheart", {{"name", "Ash"}, {"heritage_name", "Old"}});
    ASSERT_TRUE(character.is_object());
    id = character["id"];
    path = "/frontend/daggerheart/characters/" + id + ".json";
  }

  // The body and its Content-Type come from the paired helpers, so the boundary always matches;
  // BrokenFormsAreRefusedWhole sends mismatched pairs in some of its cases.
  HttpReply upload(const std::vector<FormField>& fields) {
    return call_as(m_port, token, "PATCH", path, multipart_body(fields), multipart_type());
  }
  // Returns only the "character" member, so comparisons look at the record itself.
  json stored() { return call_as(m_port, token, "GET", "/frontend/characters/" + id + ".json").json()["character"]; }

  std::string token;
  json character;
  std::string id;
  std::string path;
};

TEST_F(AvatarsTest, FormFieldsAndAFileAreStoredAndTheAvatarIsServedSquare) {
  std::string png = make_image(300, 120, "png");
  HttpReply reply = upload({{"name", "", "Ashen"},
                            {"heritage_name", "", "Новое имя"},
                            {"community", "", "wildborne"},
                            {"file", "wide.png", png, "image/png"},
                            {"only_head", "", "true"}});
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json record = stored();
  EXPECT_EQ(record["name"], "Ashen");
  EXPECT_EQ(record["heritage_name"], "Новое имя");
  EXPECT_EQ(record["community"], "wildborne");
  std::string avatar = record["avatar"];
  ASSERT_TRUE(avatar.starts_with("http://127.0.0.1/avatars/" + id + "?v=1")) << avatar;

  HttpReply image = get(avatar.substr(std::string("http://127.0.0.1").size()));
  ASSERT_EQ(image.status, 200u);
  EXPECT_EQ(image.header("content-type"), "image/png");
  // A 300 × 120 PNG comes back as a 120 × 120 PNG: the square takes the shorter side, and the type
  // is kept.
  auto size = decoded_size(image.body);
  EXPECT_EQ(size.width, 120);
  EXPECT_EQ(size.height, 120);

  // A new upload is a new address; JPEG stays JPEG; big pictures are shrunk.
  ASSERT_EQ(upload({{"file", "big.jpg", make_image(900, 1200, "jpeg"), "image/jpeg"}, {"only_head", "", "true"}}).status, 200u);
  std::string second = stored()["avatar"];
  // The 900 × 1200 JPEG exceeds k_avatar_side on both sides and must come back as a k_avatar_side
  // square.
  EXPECT_NE(second, avatar);
  HttpReply jpeg = get(second.substr(std::string("http://127.0.0.1").size()));
  EXPECT_EQ(jpeg.header("content-type"), "image/jpeg");
  EXPECT_EQ(decoded_size(jpeg.body).width, media::k_avatar_side);
  EXPECT_EQ(decoded_size(jpeg.body).height, media::k_avatar_side);
}

TEST_F(AvatarsTest, AFormWithOnlyOnlyHeadChangesNothingAndSucceeds) {
  json before = stored();
  EXPECT_EQ(upload({{"only_head", "", "true"}}).status, 200u);
  // The whole record, with its still-missing avatar, must compare equal, so a form carrying only
  // only_head writes nothing.
  EXPECT_EQ(stored(), before);
}

TEST_F(AvatarsTest, FilesAreJudgedByTheirContentAndSize) {
  std::string png = make_image(10, 10, "png");
  // Both files start as a valid 10 × 10 PNG padded with zero bytes. One ends one byte over
  // k_max_avatar_bytes and the other exactly at it, so only the size decides between them.
  std::string oversized = png + std::string(media::k_max_avatar_bytes + 1 - png.size(), '\0');
  std::string exact = png + std::string(media::k_max_avatar_bytes - png.size(), '\0');
  // A PNG header that claims a picture far too large to decode.
  std::string bomb = png;
  // In a PNG, bytes 16–19 and 20–23 are the big-endian width and height of the IHDR chunk. Setting
  // the top two bytes of each raises the claimed size while the file stays small.
  bomb[16] = bomb[17] = bomb[20] = bomb[21] = '\x7f';
  // 4097 × 4097 claimed: within the side limit, over the pixel limit.
  std::string wide = png;
  wide.replace(16, 8, std::string("\0\0\x10\x01\0\0\x10\x01", 8));
  struct Case {
    const char* name;
    std::string bytes;
    std::string claimed_type;
    unsigned status;
    std::string error;
  };
  // The last case declares application/octet-stream and carries zero-byte padding after the image,
  // yet is accepted. The file's content decides, not its declared type or what follows the image
  // data.
  const std::vector<Case> cases = {
      {"text named .png", "just some text", "image/png", 422, "Avatar must be a JPEG or PNG image"},
      {"GIF", "GIF89a\x01\x00\x01\x00", "image/gif", 422, "Avatar must be a JPEG or PNG image"},
      {"SVG", "<svg xmlns='http://www.w3.org/2000/svg'/>", "image/png", 422, "Avatar must be a JPEG or PNG image"},
      {"1,000,001 bytes", oversized, "image/png", 422, "File size should be less than 1 MB"},
      {"truncated PNG", png.substr(0, 40), "image/png", 422, "The image could not be read"},
      {"truncated JPEG", make_image(10, 10, "jpeg").substr(0, 30), "image/jpeg", 422, "The image could not be read"},
      {"huge dimensions", bomb, "image/png", 422, "The image could not be read"},
      {"too many pixels", wide, "image/png", 422, "The image is too large (at most 4096 × 4096 pixels)"},
      {"1,000,000 bytes with trailing data", exact, "application/octet-stream", 200, ""},
  };
  for (const auto& c : cases) {
    HttpReply reply = upload({{"file", "a.png", c.bytes, c.claimed_type}, {"only_head", "", "true"}});
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    // An empty error string means only the status is checked, as for the accepted case.
    if (!c.error.empty()) {
      EXPECT_EQ(reply.errors(), std::vector<std::string>{c.error}) << c.name;
    }
  }
}

// Decoded, the bomb would earn 422. Getting 404 for it, as for a valid 64 × 64 image, shows that
// ownership is checked before the file is read, and the character stays without an avatar.
TEST_F(AvatarsTest, SomeoneElsesCharacterIsRefusedBeforeTheUploadIsLookedAt) {
  std::string stranger = token_for("mallory");
  std::string bomb = make_image(10, 10, "png");
  bomb[16] = bomb[17] = bomb[20] = bomb[21] = '\x7f';
  for (const std::string& bytes : {bomb, make_image(64, 64, "png")}) {
    HttpReply reply = call_as(m_port, stranger, "PATCH", path,
                              multipart_body({{"file", "a.png", bytes, "image/png"}, {"only_head", "", "true"}}),
                              multipart_type());
    EXPECT_EQ(reply.status, 404u) << reply.body;
  }
  EXPECT_FALSE(stored().contains("avatar"));
}

// Each bad link, including an https address with no host, a space in the host or an embedded
// quote, gets exactly one error. A valid https link is then stored as given.
TEST_F(AvatarsTest, AvatarLinksMustBeHttpOrHttps) {
  for (const char* bad : {"javascript:alert(1)", "data:image/png;base64,AAAA", "file:///etc/passwd", "ftp://x/a.png",
                          "https://", "https://a b/c.png", "http://x/\"onerror=\"a"}) {
    HttpReply reply = upload({{"avatar_url", "", bad}, {"only_head", "", "true"}});
    EXPECT_EQ(reply.status, 422u) << bad;
    EXPECT_EQ(reply.errors(), std::vector<std::string>{"Avatar link must be an http or https address"}) << bad;
  }
  EXPECT_FALSE(stored().contains("avatar"));
  ASSERT_EQ(upload({{"avatar_url", "", "https://example.org/me.png"}, {"only_head", "", "true"}}).status, 200u);
  EXPECT_EQ(stored()["avatar"], "https://example.org/me.png");
}

TEST_F(AvatarsTest, BrokenFormsAreRefusedWhole) {
  std::string good = multipart_body({{"name", "", "Changed"}, {"only_head", "", "true"}});
  struct Case {
    const char* name;
    std::string body;
    std::string content_type;
  };
  // good is a complete form that renames the character, and each case breaks it one way. Cutting
  // the last six bytes removes the final "--\r\n" and part of the closing boundary.
  const std::vector<Case> cases = {
      {"no closing delimiter", good.substr(0, good.size() - 6), multipart_type()},
      {"wrong boundary", good, "multipart/form-data; boundary=other"},
      {"no boundary", good, "multipart/form-data"},
      {"part without a name", "--" + std::string(k_boundary) + "\r\nContent-Disposition: form-data\r\n\r\nx\r\n--" +
                                  k_boundary + "--\r\n", multipart_type()},
      {"invalid UTF-8 field", multipart_body({{"name", "", "\xff\xfe"}}), multipart_type()},
      {"garbage", "\x01\x02\x03", multipart_type()},
  };
  for (const auto& c : cases) {
    HttpReply reply = call_as(m_port, token, "PATCH", path, c.body, c.content_type);
    EXPECT_EQ(reply.status, 400u) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.errors(), std::vector<std::string>{"The form data could not be read"}) << c.name;
  }
  // All broken forms got 400 with the same single message, and the name is still "Ash". The intact
  // form then succeeds, so the refusals were not caused by the route itself.
  EXPECT_EQ(stored()["name"], "Ash");
  EXPECT_EQ(call_as(m_port, token, "PATCH", path, good, multipart_type()).status, 200u);
  EXPECT_EQ(stored()["name"], "Changed");
}

// This upload has no only_head field and still succeeds. The avatar path answers 200 until the
// character is deleted, then 404.
TEST_F(AvatarsTest, DeletingTheCharacterRemovesItsAvatar) {
  ASSERT_EQ(upload({{"file", "a.png", make_image(20, 20, "png"), "image/png"}}).status, 200u);
  std::string avatar = stored()["avatar"];
  std::string local = avatar.substr(std::string("http://127.0.0.1").size());
  EXPECT_EQ(get(local).status, 200u);
  EXPECT_EQ(call_as(m_port, token, "DELETE", "/frontend/characters/" + id + ".json").status, 200u);
  EXPECT_EQ(get(local).status, 404u);
}

}  // namespace
}  // namespace tomewright::testing
