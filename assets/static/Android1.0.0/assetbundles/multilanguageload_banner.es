{
  "name": "multilanguageload_banner.es",
  "assets": [
    {
      "name": "Banner",
      "kind": "sprite",
      "width": 900,
      "height": 140,
      "texture": "Banner_es"
    }
  ]
}
