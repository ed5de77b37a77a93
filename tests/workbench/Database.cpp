#include "SampleDatabase.h"
#include "support/WarningGuard.h"

using namespace condtree;
using namespace condtree::test;
using namespace condtree::workbench;

namespace {

SpTransition transition(const char* workflow, const char* name, LONG id)
{
    SpTransition made;
    made.id = id;
    made.workflow = QString::fromUtf8(workflow);
    made.name = QString::fromUtf8(name);
    return made;
}

TEST(Database, ATransitionIsFoundByItsWholeTitle)
{
    const std::vector<SpTransition> all{transition("A", "b", 1), transition("A", "b/c", 2),
                                        transition("A/b", "d", 3)};
    EXPECT_EQ(findTransition(all, QStringLiteral("A/b")).value().id, 1);
    EXPECT_EQ(findTransition(all, QStringLiteral("A/b/c")).value().id, 2);
    EXPECT_EQ(findTransition(all, QStringLiteral("A/b/d")).value().id, 3);
}

TEST(Database, ATitleThatNamesNoneOrTwoIsRefused)
{
    const std::vector<SpTransition> all{transition("A", "b/c", 1), transition("A/b", "c", 2)};
    EXPECT_EQ(findTransition(all, QStringLiteral("a/b/c")).failure().text,
              QStringLiteral("there is no transition \"a/b/c\""));
    EXPECT_EQ(findTransition(all, QStringLiteral("A/b/c")).failure().text,
              QStringLiteral("more than one transition is named \"A/b/c\""));
}

TEST(Database, ItTellsWhoIsConnectedAndWhere)
{
    const SampleDatabase sample;
    const auto database = sample.open(QStringLiteral("gdeluca"));
    EXPECT_EQ(database->userName(), QStringLiteral("gdeluca"));
    EXPECT_EQ(database->displayUrl(), sample.url());
}

TEST(Database, APasswordIsNeverShown)
{
    const ExpectWarning expected(QString{});
    const auto failed =
        workbench::Database::open(QStringLiteral("postgresql://ann:secret@host/db"), {});
    ASSERT_FALSE(failed.hasValue());
    EXPECT_TRUE(failed.failure().text.contains(QStringLiteral("postgresql://***@host/db")))
        << failed.failure().text.toStdString();
    for (const char* url :
         {"postgresql://ann:sec/ret@host/db", "postgresql://ann:a@secret@host/db",
          "postgresql://ann:%zzsecret@host/db", "ann:secret@host", "mysql:///ann:secret@host",
          "postgresql://host/db?password=secret", "host=h PASSWORD = secret", "x?pwd=secret&y"}) {
        const auto other = workbench::Database::open(QString::fromUtf8(url), {});
        ASSERT_FALSE(other.hasValue()) << url;
        EXPECT_FALSE(other.failure().text.contains(QStringLiteral("secret"))) << url;
        EXPECT_TRUE(other.failure().text.contains(QStringLiteral("***"))) << url;
    }
}

TEST(Database, ADatabaseThatIsNotThereIsNotMade)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("a b@c.db"));
    const auto failed = workbench::Database::open(SpSqliteUrl(file), {});
    ASSERT_FALSE(failed.hasValue());
    EXPECT_EQ(failed.failure().text, QStringLiteral("there is no database ") + file);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(Database, ATransitionIsFoundByItsEscapedTitleToo)
{
    const std::vector<SpTransition> all{transition("A", "b\nc", 1), transition("A", "d\ne", 2),
                                        transition("A", "d\\u000ae", 3)};
    EXPECT_EQ(findTransition(all, QStringLiteral("A/b\nc")).value().id, 1);
    EXPECT_EQ(findTransition(all, QStringLiteral("A/b\\u000ac")).value().id, 1);
    EXPECT_EQ(findTransition(all, QStringLiteral("A/d\\u000ae")).value().id, 3);
}

TEST(Database, ASaveOfAnOldVersionIsRefusedAndNamesWhoWasFaster)
{
    const SampleDatabase sample;
    const auto mine = sample.open();
    const auto theirs = sample.open(QStringLiteral("gdeluca"));
    const SpTransition first = mine->transitions().value().front();
    const SpCondition loaded = mine->load(first).value();
    EXPECT_EQ(theirs->save(first, {}, loaded.version).value(), loaded.version + 1);
    const auto refused = mine->save(first, loaded.records, loaded.version);
    ASSERT_FALSE(refused.hasValue());
    EXPECT_TRUE(refused.failure().text.startsWith(
        QStringLiteral("cannot save the condition of Document Approval/Submit for Review: ")));
    EXPECT_TRUE(refused.failure().text.contains(QStringLiteral("gdeluca")))
        << refused.failure().text.toStdString();
    EXPECT_TRUE(mine->load(first).value().records.empty());
}

TEST(Database, ATransitionThatIsGoneIsNamed)
{
    const SampleDatabase sample;
    const auto database = sample.open();
    const auto failed = database->load(transition("A", "b", 4711));
    ASSERT_FALSE(failed.hasValue());
    EXPECT_TRUE(
        failed.failure().text.startsWith(QStringLiteral("cannot read the condition of A/b: ")));
    EXPECT_GT(failed.failure().text.size(), 50) << "no reason is given";
}

} // namespace
