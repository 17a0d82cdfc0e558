#include "lexipak/block_decoder.h"
#include "lexipak/pack_builder.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace lexipak {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The decoding rules one tree step per bit, as the text format describes them: a node is a leaf
// when it has no child on the side of the bit that led to it, a link that names no node ends the
// decoding, a string ends at its marker and the next one starts on a byte boundary, and a string
// the data ends in is dropped.
DecodedBlock walkBitByBit(const StringPack& pack, const Bytes& block) {
    DecodedBlock decoded;
    if (block.size() < 2)
        return decoded;
    decoded.stringCount = static_cast<std::uint16_t>(block[0] | block[1] << 8);
    const std::size_t first = 2 + 2 * std::size_t{decoded.stringCount};
    std::string string;
    std::size_t node = pack.root();
    for (std::size_t bit = 8 * first;
         bit < 8 * block.size() && decoded.strings.size() < decoded.stringCount; ++bit) {
        const bool one = ((block[bit / 8] >> (7 - bit % 8)) & 1) != 0;
        const std::size_t next = one ? pack.nodes[node].right : pack.nodes[node].left;
        if (next == noChild || next >= pack.nodes.size())
            break;
        if ((one ? pack.nodes[next].right : pack.nodes[next].left) != noChild) {
            node = next;
            continue;
        }
        string += static_cast<char>(pack.nodes[next].character);
        node = pack.root();
        if (string.back() == endMarker) {
            decoded.strings.push_back(std::exchange(string, {}));
            bit |= 7;
        }
    }
    return decoded;
}

// Texts over a skewed alphabet, and one whose character counts follow the Fibonacci numbers, so
// that the rarest characters get codes longer than a lookup.
std::vector<std::string> randomTexts(std::mt19937& random, std::size_t count) {
    std::vector<std::string> texts(count);
    std::size_t times = 1;
    std::size_t nextTimes = 1;
    for (char c = 'a'; c < 'a' + 20; ++c) {
        texts[0].append(times, c);
        times = std::exchange(nextTimes, times + nextTimes);
    }
    std::geometric_distribution<int> character(0.2);
    std::uniform_int_distribution<std::size_t> length(0, 200);
    for (std::string& text : texts)
        for (std::size_t i = length(random); i > 0; --i)
            text += static_cast<char>('A' + std::min(character(random), 25));
    return texts;
}

// Blocks coded with their tree, then damaged as files get damaged: flipped bits, cut ends,
// wrong string counts, and child links that name no node.
TEST(BlockDecoder, AgreesWithAStepByStepWalkOnSoundAndDamagedBlocks) {
    std::mt19937 random(20260101);
    std::size_t longestCode = 0;
    for (int round = 0; round < 40; ++round) {
        const std::vector<std::string> texts = randomTexts(random, 40);
        const HuffmanTree tree = buildHuffmanTree(texts);
        for (const std::string& code : tree.codes)
            longestCode = std::max(longestCode, code.size());
        std::vector<PackNode> nodes = tree.nodes;
        if (round % 4 == 3) {
            PackNode& damaged = nodes[random() % nodes.size()];
            (random() % 2 ? damaged.left : damaged.right) = random() % 2 ? noChild : 250;
        }
        std::vector<Bytes> blocks;
        for (int b = 0; b < 8; ++b) {
            std::vector<std::string> strings(1 + random() % 12);
            for (std::string& string : strings)
                string = texts[random() % texts.size()];
            Bytes block = buildBlock(tree, strings);
            switch (b % 4) {
            case 1:
                for (int flips = 0; flips < 3; ++flips)
                    block[random() % block.size()] ^= static_cast<std::uint8_t>(1 << random() % 8);
                break;
            case 2:
                block.resize(random() % (block.size() + 1));
                break;
            case 3:
                block[0] = static_cast<std::uint8_t>(block[0] + 2);
                break;
            }
            blocks.push_back(std::move(block));
        }
        std::vector<RawBlock> packed;
        for (const Bytes& block : blocks)
            packed.push_back({1, block});
        const StringPack pack = testing::loadOrFail(assemblePack(nodes, packed));
        BlockDecoder decoder(pack);
        for (std::size_t b = 0; b < blocks.size(); b += 2) {
            const DecodedBlock expected[] = {walkBitByBit(pack, blocks[b]),
                                             walkBitByBit(pack, blocks[b + 1])};
            EXPECT_EQ(decoder.decode(blocks[b]).strings, expected[0].strings)
                << "round " << round << ", block " << b;
            // Read in the pack's own bytes, with the next block's bytes behind them.
            ASSERT_TRUE(std::ranges::equal(readBlockBytes(pack, b), blocks[b]));
            const auto two =
                decoder.decodeTwo(readBlockBytes(pack, b), readBlockBytes(pack, b + 1));
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(two[i]->stringCount, expected[i].stringCount);
                EXPECT_EQ(std::vector<std::string>(two[i]->strings.begin(), two[i]->strings.end()),
                          expected[i].strings)
                    << "round " << round << ", block " << b + i << " of two";
            }
        }
    }
    EXPECT_GT(longestCode, 12u); // some codes were beyond one lookup
}

} // namespace
} // namespace lexipak
