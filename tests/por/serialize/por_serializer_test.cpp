#include "por/serialize/por_serializer.h"

#include <limits>
#include <random>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "por/core/depth.h"
#include "por/failures.h"
#include "por/serialize/failing_factory.h"
#include "por/serialize/node_constants.h"
#include "por/units.h"
#include "support/assertions.h"

namespace Por::Serialization {
namespace {

using namespace Testing;
using ::Serialization::MetaInfoTrait;
using ::Serialization::Serializer;

PorAwareSerializer& Aware(Serializer& serializer) { return *Common::CastTo<PorAwareSerializer>(serializer); }

// One call for each word: "name(" begins a node, ")" ends one, and "name=value" writes the unit of that notation.
void Call(Serializer& serializer, const std::string& script) {
  std::istringstream words(script);
  for (std::string word; words >> word;) {
    if (const auto equals = word.find('='); equals != word.npos) {
      Aware(serializer).SerializeUnit({word.substr(0, equals)}, Parse(word.substr(equals + 1)).get());
    } else if (word == ")") {
      serializer.EndNode({});
    } else {
      serializer.BeginNode({word.substr(0, word.size() - 1)});
    }
  }
}

class UnitSerializer : public testing::Test {
 protected:
  std::string Result() const { return Notation(result_.get()); }

  UnitPtr result_;
  std::unique_ptr<Serializer> serializer_ = PORSerializer::Create(plain_factory, result_);
};

TEST_F(UnitSerializer, MakesAUnitOfTheRightKindOfEveryValue) {
  Guid guid;
  Common::ParseGuid(guid, "01234567-89AB-CDEF-0123-456789ABCDEF");
  const ::Serialization::SharedBuffer buffer{boost::shared_array<std::uint8_t>(new std::uint8_t[]{'x', 'y', 'z'}), 2};
  serializer_->BeginNode({"list"})
      .SerializeBool({}, true)
      .SerializeUInt8({}, 255)
      .SerializeUInt16({}, 65535)
      .SerializeInt16({}, -2)
      .SerializeUInt32({}, 4294967295)
      .SerializeInt32({}, -4)
      .SerializeUInt64({}, std::numeric_limits<std::uint64_t>::max())
      .SerializeInt64({}, std::numeric_limits<std::int64_t>::min())
      .SerializeDouble({}, 0.5)
      .SerializeGuid({}, guid)
      .SerializeError({}, Common::Error(7, {}))
      .SerializeString({}, u"wide")
      .SerializeCString({}, "é")
      .SerializeCString({}, nullptr)
      .SerializeBlob({}, {'a', 'b'})
      .SerializeBuffer({}, buffer)
      .SerializeBuffer({}, {});
  Aware(*serializer_).SerializeUnit({}, nullptr).EndNode({});
  EXPECT_EQ(Result(),
            "[boolean(1), byte(255), word(65535), sword(-2), 4294967295, sdword(-4), qword(18446744073709551615), "
            "sqword(-9223372036854775808), double(0.5), guid(01234567-89AB-CDEF-0123-456789ABCDEF), error(7), 'wide', "
            "'é', '', blob(ab), blob(xy), blob(), nil<IsEmpty: nil>]<IsContainer: 'list'>");
}

TEST_F(UnitSerializer, GivesEachKindOfNodeItsShape) {
  const std::pair<const char*, const char*> cases[] = {
      // Outside any node.
      {"a=1 b=2", "2"},
      {"a=1 )", "null"},
      {"S( a=1", "null"},
      {"S( a=1 ) S( b=2 )", "{b: 2}"},
      // Structures and bridges.
      {"S( )", "{}"},
      {"S( b=1 a=2 b=3 )", "{a: 2, b: 3}"},
      {"S( T( U( ) a=1 ) b=2 )", "{T: {U: {}, a: 1}, b: 2}"},
      {"S( T( =1 =2 ) )", "{T: 2}"},
      {"S( T( set( ) ) )", "{T: []<IsContainer: 'set'>}"},
      {"Vector( item=1 )", "{item: 1}"},
      {"S( ClassID='C' Object={a:1} )", "{a: 1}<IsPolymorph: 'C'>"},
      {"S( Object( a=1 ) ClassID='C' )", "{a: 1}<IsPolymorph: 'C'>"},
      {"S( ClassID='C' Object='o' )", "{ClassID: 'C', Object: 'o'}"},
      {"S( ClassID='C' Object={} x=1 )", "{ClassID: 'C', Object: {}, x: 1}"},
      // Containers.
      {"vector( item=2 item=1 other=3 )", "[2, 1, 3]<IsContainer: 'vector'>"},
      {"map( item( k=1 ) multimap( ) )", "[{k: 1}, []<IsContainer: 'multimap'>]<IsContainer: 'map'>"},
      // Pointers.
      {"shared_ptr( ClassID='C' any=1 )", "1<IsPolymorph: 'C', IsReference: 'shared_ptr'>"},
      {"auto_ptr( )", "nil<IsReference: 'auto_ptr'>"},
      {"raw_ptr( ptr_mark=7 ptr_value=1 )", "1<IsReference: 'raw_ptr', ptr_mark: 7>"},
      {"raw_ptr( ptr_mark=0 )", "nil<IsReference: 'raw_ptr', ptr_mark: 0>"},
      // Optional values.
      {"optional_type( is_null=1 )", "nil<IsOptional: 'optional_type', is_null: 1>"},
      {"checked_type( is_null=0 is_init=1 value=5 )", "5<IsOptional: 'checked_type', is_init: 1>"},
      {"optional( is_init=1 value( optional( is_init=0 ) ) )",
       "{value: nil<IsOptional: 'optional', is_init: 0>}<IsOptional: 'optional', IsRecursive: nil, is_init: 1>"},
  };
  for (const auto& [script, result] : cases) {
    serializer_ = PORSerializer::Create(plain_factory, result_);
    Call(*serializer_, script);
    EXPECT_EQ(Result(), result) << script;
  }
}

TEST_F(UnitSerializer, TurnsVersionsAndMetaInformationIntoTraits) {
  static constexpr MetaInfoTrait kOfType[] = {{"Is", "StringValue", "T"}, {"Empty", "StringValue", nullptr}};
  static constexpr MetaInfoTrait kOfField[] = {{"Key\xFF", "NilValue", "unread"}};
  serializer_->BeginNode({"S", 3, kOfType}).BeginNode({"bridge", 2, {}, kOfField});
  serializer_->SerializeUInt32({"", 1, kOfType}, 5).EndNode({}).EndNode({});
  EXPECT_EQ(Result(),
            "{bridge: 5<Empty: '', Is: 'T', Key\uFFFD: nil, Version: qword(1), Version: qword(2)>}"
            "<Empty: '', Is: 'T', Version: qword(3)>");

  static constexpr MetaInfoTrait kUnknown[] = {{"Size", "IntValue", "1"}};
  const AssertionLog log;
  EXPECT_EQ(Thrown([&] { serializer_->SerializeBool({"", 0, kUnknown}, true); }).Code(), 0xFA000Bu);
  EXPECT_THAT(log.Reports(), testing::ElementsAre(testing::HasSubstr("Unknown trait value type!")));
}

TEST_F(UnitSerializer, RefusesAPartThatHasNoPlaceAndGoesOn) {
  Call(*serializer_, "raw_ptr( ptr_mark=1");
  EXPECT_EQ(Failure([&] { Call(*serializer_, "x=2"); }), "plain 0xFA0019 Process:414");
  EXPECT_EQ(
      TextOf(Thrown([&] { Call(*serializer_, "x=2"); })),
      "POR: An error occurred while serializing pointer value 'raw_ptr'. Unrecognized node name encountered: 'x'.");
  Call(*serializer_, ")");
  EXPECT_EQ(Result(), "nil<IsReference: 'raw_ptr', ptr_mark: 1>");

  // The refused node has given its unit away and stays open.
  const Common::Error refused = Thrown([&] { Call(*serializer_, "optional( y( =2 )"); });
  EXPECT_EQ(Site(refused), "0xFA0019 Process:521");
  EXPECT_THAT(TextOf(refused),
              testing::HasSubstr("optional value 'optional'. Unrecognized node name encountered: 'y'"));
  const Common::Error empty = Thrown([&] { Call(*serializer_, ")"); });
  EXPECT_EQ(Site(empty), "0xFA0019 Finalize:214");
  EXPECT_EQ(TextOf(empty), "POR: An error occurred while serializing 'y'. No value was set.");
}

TEST_F(UnitSerializer, KeepsTheValueOfAWrapperThatStillLacksItsFlag) {
  EXPECT_EQ(Thrown([&] { Call(*serializer_, "optional( value=5 )"); }).Code(), 0xFA000Bu);
  Call(*serializer_, "is_init=1 )");
  EXPECT_EQ(Result(), "5<IsOptional: 'optional', is_init: 1>");

  EXPECT_EQ(Thrown([&] { Call(*serializer_, "raw_ptr( ptr_value=5 )"); }).Code(), 0xFA000Bu);
  Call(*serializer_, "ptr_mark=1 )");
  EXPECT_EQ(Result(), "5<IsReference: 'raw_ptr', ptr_mark: 1>");
}

TEST_F(UnitSerializer, RefusesToNestWithoutEndAndKeepsItsPlace) {
  for (const char* const begin : {"S(", "list("}) {
    Call(*serializer_, "Root(");
    for (std::size_t level = 2; level <= kMaxDepth; ++level) Call(*serializer_, begin);
    EXPECT_EQ(Failure([&] { Call(*serializer_, "a=1"); }), "0xFA000F ProcessValue:750");
    EXPECT_EQ(Failure([&] { WriteNode(*serializer_, {"set"}, [] {}); }), "0xFA000F BeginNode:700");
    for (int count = 0; count < 2; ++count)
      EXPECT_EQ(Failure([&] { Call(*serializer_, begin); }), "0xFA000F BeginNode:700");
    Call(*serializer_, ") )");

    for (std::size_t level = kMaxDepth; level >= 2; --level) Call(*serializer_, ")");
    EXPECT_EQ(serializer_->GetCurrentNodeInfo().name, "Root");
    Call(*serializer_, ")");
    EXPECT_NE(result_, nullptr);
  }
}

TEST_F(UnitSerializer, CountsTheLevelsOfAUnitThatItCopies) {
  for (std::size_t level = 1; level <= kMaxDepth - 3; ++level) Call(*serializer_, "S(");
  EXPECT_EQ(Failure([&] { Call(*serializer_, "a={b:[1]}"); }), "success");
  EXPECT_EQ(Failure([&] { Call(*serializer_, "a={b:[1<c:2>]}"); }), "0xFA000F ProcessValue:750");
}

TEST_F(UnitSerializer, KnowsItsInnermostNode) {
  EXPECT_EQ(serializer_->GetCurrentNodeInfo().name, "");
  EXPECT_EQ(serializer_->BeginNode(::Serialization::kObjectNode).GetCurrentNodeInfo().name, "Object");
  EXPECT_EQ(serializer_->BeginNode({"set", 4}).GetCurrentNodeInfo().version, 4u);
  EXPECT_EQ(serializer_->EndNode({}).GetCurrentNodeInfo().name, "Object");
  EXPECT_EQ(serializer_->EndNode({}).GetCurrentNodeInfo().name, "");
}

TEST_F(UnitSerializer, AnswersItsCastAndMakesNoBytes) {
  EXPECT_EQ(serializer_->Cast("PN3Por13Serialization18PorAwareSerializerE"),
            dynamic_cast<PorAwareSerializer*>(serializer_.get()));
  EXPECT_EQ(Common::CastTo<Serializer>(*serializer_), nullptr);

  Bytes bytes{1};
  serializer_->SerializeBlob({}, bytes).GetResultBytes(bytes);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(serializer_->GetResultBuffer().size, 0u);
}

// Besides the sanitizers, any other exception or an assertion fails it.
TEST_F(UnitSerializer, SurvivesAnySequenceOfCallsAndFailures) {
  const char* const words[] = {")",       ")",         ")",         ")",          "S(",          "Object(",
                               "value(",  "vector(",   "raw_ptr(",  "auto_ptr(",  "optional(",   "=1",
                               "value=1", "is_null=1", "Object={}", "ptr_mark=1", "ClassID='C'", "ptr_value=1"};
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    FailingFactory factory(round % 16, [] { throw Common::Error(7, {}); });
    const auto serializer = PORSerializer::Create(factory, result_);
    for (int call = 0; call < 30; ++call) {
      const Common::Error error = Thrown([&] { Call(*serializer, words[random() % std::size(words)]); });
      ASSERT_THAT(error.Code(), testing::AnyOf(0u, 7u, 0xFA000Bu, 0xFA0019u));
      serializer->GetCurrentNodeInfo();
    }
  }
}

}  // namespace
}  // namespace Por::Serialization
