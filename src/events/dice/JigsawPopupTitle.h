#pragma once

namespace engine {
class Node;
}

// The text table of the jigsaw's screens and popups.
constexpr const char* kJigsawTextTable = "europe_flower_sale.csv";

// The title of a jigsaw popup: its picture in language 0, else its label with the table's row.
void showJigsawTitle(engine::Node* content, int row);
