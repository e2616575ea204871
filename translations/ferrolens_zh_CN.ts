<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BitmapCommands</name>
    <message>
        <source>Writing bitmaps...</source>
        <translation>正在写入位图...</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>文件 %1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>Not every bitmap could be written:
%1</source>
        <translation>部分位图未能写入：
%1</translation>
    </message>
    <message>
        <source>No member matches the chosen range and types: no bitmap was written.</source>
        <translation>没有构件符合所选的范围和类型：未写入任何位图。</translation>
    </message>
    <message>
        <source>1 bitmap was written into %1</source>
        <translation>已将 1 个位图写入 %1</translation>
    </message>
    <message>
        <source>%1 bitmaps were written into %2</source>
        <translation>已将 %1 个位图写入 %2</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Thickness (mm)</source>
        <translation>厚度(mm)</translation>
    </message>
    <message>
        <source>X Position(mm)</source>
        <translation>X方向位置(mm)</translation>
    </message>
    <message>
        <source>Y Position(mm)</source>
        <translation>Y方向位置(mm)</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>厚度(mm)</translation>
    </message>
    <message>
        <source>Test Distance(mm)</source>
        <translation>测距（mm）</translation>
    </message>
    <message>
        <source>X-direction position </source>
        <translation>X方向位置</translation>
    </message>
    <message>
        <source>Y-direction position </source>
        <translation>Y方向位置</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>测点</translation>
    </message>
    <message>
        <source>Measurement Diagram</source>
        <translation>检测图</translation>
    </message>
    <message>
        <source>Member Name: </source>
        <translation>构件名称：</translation>
    </message>
    <message>
        <source>Maximum Thickness: </source>
        <translation>最大厚度：</translation>
    </message>
    <message>
        <source>Minimum Thickness: </source>
        <translation>最小厚度：</translation>
    </message>
    <message>
        <source>Average Thickness: </source>
        <translation>平均厚度：</translation>
    </message>
    <message>
        <source>Standard deviation of thickness: </source>
        <translation>厚度标准差：</translation>
    </message>
    <message>
        <source>Design Thickness: </source>
        <translation>设计厚度：</translation>
    </message>
    <message>
        <source>Total Dots: </source>
        <translation>总点数：</translation>
    </message>
    <message>
        <source>Qualified Rate: </source>
        <translation>合格点率：</translation>
    </message>
    <message>
        <source>Qualified Dots: </source>
        <translation>合格点数：</translation>
    </message>
    <message>
        <source>ordinary</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>profile </source>
        <translation>剖面</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>波形</translation>
    </message>
    <message>
        <source> %1 rebar of %2  diagram </source>
        <translation>%2%1钢筋检测图</translation>
    </message>
    <message>
        <source>Qualified  Dots: </source>
        <translation>合格点数：</translation>
    </message>
</context>
<context>
    <name>CodeTexts</name>
    <message>
        <source>cast-in-place slab</source>
        <translation>现浇板</translation>
    </message>
    <message>
        <source>cast-in-place beam</source>
        <translation>现浇梁</translation>
    </message>
    <message>
        <source>cast-in-place column</source>
        <translation>现浇柱</translation>
    </message>
    <message>
        <source>cast-in-place wall</source>
        <translation>现浇墙</translation>
    </message>
    <message>
        <source>precast slab</source>
        <translation>预制板</translation>
    </message>
    <message>
        <source>precast beam</source>
        <translation>预制梁</translation>
    </message>
    <message>
        <source>precast column</source>
        <translation>预制柱</translation>
    </message>
    <message>
        <source>precast wall</source>
        <translation>预制墙</translation>
    </message>
    <message>
        <source>others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>剖面</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>ordinary</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>used</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>precast truss</source>
        <translation>预制桁架</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>profile </source>
        <translation>剖面</translation>
    </message>
</context>
<context>
    <name>DialogRows</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>字号：</translation>
    </message>
</context>
<context>
    <name>FerrolensApp</name>
    <message>
        <source>The settings file could not be written; the default settings are used for this session.
%1</source>
        <translation>无法写入设置文件；本次运行使用默认设置。
%1</translation>
    </message>
    <message>
        <source>The settings file could not be read whole; settings may read as empty or wrong.
%1</source>
        <translation>无法完整读取设置文件；部分设置可能为空或不正确。
%1</translation>
    </message>
</context>
<context>
    <name>IoResult</name>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>no free temporary name</source>
        <translation>没有可用的临时文件名</translation>
    </message>
    <message>
        <source>the file was not opened</source>
        <translation>文件未打开</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>the file is cut off; its last member is incomplete</source>
        <translation>文件不完整：最后一个构件的数据缺失</translation>
    </message>
    <message>
        <source>not a data file: it is shorter than the 4096-byte file header</source>
        <translation>不是数据文件：文件短于 4096 字节的文件头</translation>
    </message>
    <message>
        <source>not UTF-8 or UTF-16 text</source>
        <translation>不是 UTF-8 或 UTF-16 文本</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>reading the file failed</source>
        <translation>读取文件失败</translation>
    </message>
    <message>
        <source>a member has more records than a block holds (1006)</source>
        <translation>构件的记录数超过一个数据块的容量（1006）</translation>
    </message>
    <message>
        <source>a member number the file format cannot hold</source>
        <translation>文件格式无法容纳的构件编号</translation>
    </message>
    <message>
        <source>a value the file format cannot hold</source>
        <translation>文件格式无法容纳的数值</translation>
    </message>
    <message>
        <source>cannot create the file</source>
        <translation>无法创建文件</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>writing the file failed</source>
        <translation>写入文件失败</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>无法替换文件</translation>
    </message>
    <message>
        <source>a setting value the settings file cannot hold</source>
        <translation>设置文件无法容纳的设置值</translation>
    </message>
    <message>
        <source>the page size of the print settings is not valid</source>
        <translation>打印设置的纸张尺寸无效</translation>
    </message>
    <message>
        <source>the print settings choose no pages (diagrams, table and data all off, or no member of a chosen type)</source>
        <translation>打印设置未选择任何页面（图形、表格和数据均未选中，或没有所选类型的构件）</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source> (member %1)</source>
        <translation>（构件 %1）</translation>
    </message>
    <message>
        <source> at byte %1</source>
        <translation>，位于第 %1 字节</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>cannot read the packed bytes</source>
        <translation>无法读取压缩后的数据</translation>
    </message>
    <message>
        <source>not a document: the package names no main part</source>
        <translation>不是文档：文件包中没有主文档部件</translation>
    </message>
</context>
<context>
    <name>LotAcceptance</name>
    <message>
        <source>Beams</source>
        <translation>梁</translation>
    </message>
    <message>
        <source>Slabs</source>
        <translation>板</translation>
    </message>
    <message>
        <source>Columns and walls</source>
        <translation>柱和墙</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>No points</source>
        <translation>无测点</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>需复检</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>构件数</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>测点数</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>合格点数</translation>
    </message>
    <message>
        <source>Pass rate</source>
        <translation>合格点率</translation>
    </message>
    <message>
        <source>Beyond 1.5x</source>
        <translation>超1.5倍</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>验收结论</translation>
    </message>
    <message>
        <source>Accepted: at least 90 % of the points inside the allowed deviation and none beyond 1.5 times it; Resample with as many members again: 80 % to below 90 % and none beyond; otherwise Rejected.</source>
        <translation>合格：至少 90 % 的测点在允许偏差范围内，且没有测点超出允许偏差的 1.5 倍；需复检（再抽取同样数量的构件）：80 % 至不足 90 %，且没有测点超出 1.5 倍；否则为不合格。</translation>
    </message>
    <message>
        <source>%1: add 1 more member to the sample and judge the lot again by opening the first and the second sample&apos;s files together; their combined pass rate must reach 90 %.</source>
        <translation>%1：需再抽取 1 个构件复检，并同时打开第一次和第二次抽样的文件重新验收；两次合计的合格点率须达到 90 %。</translation>
    </message>
    <message>
        <source>%1: add %2 more members to the sample and judge the lot again by opening the first and the second sample&apos;s files together; their combined pass rate must reach 90 %.</source>
        <translation>%1：需再抽取 %2 个构件复检，并同时打开第一次和第二次抽样的文件重新验收；两次合计的合格点率须达到 90 %。</translation>
    </message>
</context>
<context>
    <name>Office</name>
    <message>
        <source>The file is occupied, please close the file first!</source>
        <translation>文件被占用，请先关闭该文件！</translation>
    </message>
    <message>
        <source>File already exists,  replaced?</source>
        <translation>文件已存在，是否替换？</translation>
    </message>
    <message>
        <source>A report has been generated!</source>
        <translation>报告已生成！</translation>
    </message>
</context>
<context>
    <name>PathConversion</name>
    <message>
        <source>The name %1 is not UTF-8 text, so the file it stands for cannot be reached through it. Rename the file or its folder, or name the file on the command line.</source>
        <translation>名称 %1 不是 UTF-8 文本，无法通过它访问对应的文件。请重命名该文件或其所在的文件夹，或在命令行中指定该文件。</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>PrintAcceptance</name>
    <message>
        <source>upper</source>
        <translation>上偏差</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>下偏差</translation>
    </message>
    <message>
        <source>5 % quantile</source>
        <translation>5%分位值</translation>
    </message>
    <message>
        <source>Below the window</source>
        <translation>低于允许范围</translation>
    </message>
    <message>
        <source>Above the window</source>
        <translation>高于允许范围</translation>
    </message>
    <message>
        <source>Lot acceptance</source>
        <translation>检验批验收</translation>
    </message>
    <message>
        <source>Members in the lot: %1</source>
        <translation>检验批构件数：%1</translation>
    </message>
    <message>
        <source>Cover thickness per class</source>
        <translation>各类别保护层厚度</translation>
    </message>
    <message>
        <source>5 % quantile: the covers sorted as x(0) &lt;= ... &lt;= x(n-1), interpolated linearly at h = 0.05 (n - 1). Below and above the window: the share of the points outside the allowed deviation.</source>
        <translation>5%分位值：将保护层厚度从小到大排列为 x(0) &lt;= ... &lt;= x(n-1)，在 h = 0.05 (n - 1) 处线性插值。低于/高于允许范围：超出允许偏差的测点所占比例。</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>PrintDocument</name>
    <message>
        <source>%1 x %2 mm; enter a size in Print Settings</source>
        <translation>%1 x %2 mm；请在打印设置中输入纸张尺寸</translation>
    </message>
    <message>
        <source>Cover thickness printout</source>
        <translation>钢筋保护层厚度检测</translation>
    </message>
</context>
<context>
    <name>PrintTable</name>
    <message>
        <source>Member Name</source>
        <translation>构件名称</translation>
    </message>
    <message>
        <source>Test Direction </source>
        <translation>检测方向</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>最大厚度</translation>
    </message>
    <message>
        <source>Minimum Thickness</source>
        <translation>最小厚度</translation>
    </message>
    <message>
        <source>Average Thickness</source>
        <translation>平均厚度</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>厚度标准差</translation>
    </message>
    <message>
        <source>Maximum Diameter</source>
        <translation>最大直径</translation>
    </message>
    <message>
        <source>Minimum Diameter</source>
        <translation>最小直径</translation>
    </message>
    <message>
        <source>Average Diameter</source>
        <translation>平均直径</translation>
    </message>
    <message>
        <source>Total Dots</source>
        <translation>总点数</translation>
    </message>
    <message>
        <source>Qualified  Dots</source>
        <translation>合格点数</translation>
    </message>
    <message>
        <source>Qualified  Rate</source>
        <translation>合格点率</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>厚度(mm)</translation>
    </message>
    <message>
        <source>Deviation(mm)</source>
        <translation>偏差(mm)</translation>
    </message>
    <message>
        <source>Diameter(mm)</source>
        <translation>直径(mm)</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please open a project!</source>
        <translation>请先打开工程！</translation>
    </message>
    <message>
        <source>Data Files (*.rbl)</source>
        <translation>数据文件 (*.rbl)</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>打开文件夹(&amp;F)</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Data Files (*.xlsx)</source>
        <translation>数据文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Generating the report...</source>
        <translation>正在生成报告...</translation>
    </message>
</context>
<context>
    <name>ReportFormats</name>
    <message>
        <source>Report1</source>
        <translation>Word 报告1</translation>
    </message>
    <message>
        <source>Report2</source>
        <translation>Word 报告2</translation>
    </message>
    <message>
        <source>Report3</source>
        <translation>Word 报告3</translation>
    </message>
    <message>
        <source>Report4</source>
        <translation>Word 报告4</translation>
    </message>
    <message>
        <source>ExcelE</source>
        <translation>Excel 报表1</translation>
    </message>
    <message>
        <source>Excel2E</source>
        <translation>Excel 报表2</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>The settings could not be saved; they apply until the program ends.
%1</source>
        <translation>无法保存设置；这些设置在程序结束前有效。
%1</translation>
    </message>
</context>
<context>
    <name>TitleInfo</name>
    <message>
        <source>Member Name</source>
        <translation>构件名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>构件类型</translation>
    </message>
    <message>
        <source>Detection Date</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>Pouring Date</source>
        <translation>浇筑日期</translation>
    </message>
    <message>
        <source>Unit Number</source>
        <translation>单元号</translation>
    </message>
    <message>
        <source>Building Number</source>
        <translation>楼号</translation>
    </message>
    <message>
        <source>Bridge Number</source>
        <translation>桥梁编号</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>楼层</translation>
    </message>
    <message>
        <source>Qualified  Rate</source>
        <translation>合格点率</translation>
    </message>
    <message>
        <source>Qualified  Dots</source>
        <translation>合格点数</translation>
    </message>
    <message>
        <source>Total Dots</source>
        <translation>总点数</translation>
    </message>
    <message>
        <source>Total Diameter</source>
        <translation>直径个数</translation>
    </message>
    <message>
        <source>Sum Diameter</source>
        <translation>直径总和</translation>
    </message>
    <message>
        <source>Average Diameter</source>
        <translation>平均直径</translation>
    </message>
    <message>
        <source>Minimum Diameter</source>
        <translation>最小直径</translation>
    </message>
    <message>
        <source>Maximum Diameter</source>
        <translation>最大直径</translation>
    </message>
    <message>
        <source>Average Thickness</source>
        <translation>平均厚度</translation>
    </message>
    <message>
        <source>Minimum Thickness</source>
        <translation>最小厚度</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>最大厚度</translation>
    </message>
    <message>
        <source>Design Thickness</source>
        <translation>设计厚度</translation>
    </message>
    <message>
        <source>Design Diameter</source>
        <translation>设计直径</translation>
    </message>
    <message>
        <source>Reinforcement Space</source>
        <translation>设计间距</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Project Address</source>
        <translation>工程地址</translation>
    </message>
    <message>
        <source>Design Company</source>
        <translation>设计单位</translation>
    </message>
    <message>
        <source>Construction Company</source>
        <translation>施工单位</translation>
    </message>
    <message>
        <source>Development Company</source>
        <translation>建设单位</translation>
    </message>
    <message>
        <source>Management Company</source>
        <translation>监理单位</translation>
    </message>
    <message>
        <source>Supervision Company</source>
        <translation>监督单位</translation>
    </message>
    <message>
        <source>Entrusting Company</source>
        <translation>委托单位</translation>
    </message>
    <message>
        <source>Commission Date</source>
        <translation>委托日期</translation>
    </message>
    <message>
        <source>Report Number</source>
        <translation>报告编号</translation>
    </message>
    <message>
        <source>Detection Company</source>
        <translation>检测单位</translation>
    </message>
    <message>
        <source>Testing Qualification</source>
        <translation>检测资质</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Instrument Type </source>
        <translation>仪器型号</translation>
    </message>
    <message>
        <source>Instrument Number</source>
        <translation>仪器编号</translation>
    </message>
    <message>
        <source>Verification Certificate</source>
        <translation>检定证书号</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>检测人</translation>
    </message>
    <message>
        <source>Certificate Number</source>
        <translation>上岗证号</translation>
    </message>
    <message>
        <source>Designed Thickness</source>
        <translation>设计厚度</translation>
    </message>
    <message>
        <source>Qualified Rate</source>
        <translation>合格点率</translation>
    </message>
    <message>
        <source>Casting Date</source>
        <translation>浇筑日期</translation>
    </message>
    <message>
        <source>Detection Position</source>
        <translation>检测位置</translation>
    </message>
    <message>
        <source>Member Type</source>
        <translation>构件类型</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>检测人</translation>
    </message>
    <message>
        <source>Instrument Type</source>
        <translation>仪器型号</translation>
    </message>
    <message>
        <source>Qualified Dots</source>
        <translation>合格点数</translation>
    </message>
    <message>
        <source>Bridge Name</source>
        <translation>桥梁名称</translation>
    </message>
</context>
<context>
    <name>ferrolens::CAboutDlg</name>
    <message>
        <source>About Ferrolens</source>
        <translation>关于 Ferrolens</translation>
    </message>
    <message>
        <source>Settings: the built-in defaults (no settings file)</source>
        <translation>设置：内置默认值（无设置文件）</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>设置文件：%1</translation>
    </message>
</context>
<context>
    <name>ferrolens::CAcceptanceDock</name>
    <message>
        <source>Acceptance</source>
        <translation>验收</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>构件</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>测点</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度(mm)</translation>
    </message>
    <message>
        <source>Allowed window</source>
        <translation>允许范围</translation>
    </message>
    <message>
        <source>%1 to %2 mm</source>
        <translation>%1 至 %2 mm</translation>
    </message>
    <message>
        <source>Beyond 1.5 times the allowed deviation</source>
        <translation>超出允许偏差的 1.5 倍</translation>
    </message>
    <message>
        <source>all points inside</source>
        <translation>测点全部合格</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s) outside</source>
        <translation>
            <numerusform>%n 个测点不合格</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ferrolens::CAddGouJian</name>
    <message>
        <source>Add Member</source>
        <translation>添加构件</translation>
    </message>
    <message>
        <source>&amp;File Select</source>
        <translation>选择文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Member List</source>
        <translation>构件列表(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Only one file can be opened simultaneously!</source>
        <translation>一次只能打开一个文件！</translation>
    </message>
    <message>
        <source>The file could not be read.
%1</source>
        <translation>无法读取该文件。
%1</translation>
    </message>
</context>
<context>
    <name>ferrolens::CBmpSetDlg</name>
    <message>
        <source>Bitmap Settings</source>
        <translation>位图设置</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>&amp;all members</source>
        <translation>全部构件(&amp;A)</translation>
    </message>
    <message>
        <source>c&amp;urrent member</source>
        <translation>当前构件(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;ordinary </source>
        <translation>普通(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;profile </source>
        <translation>剖面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;grid</source>
        <translation>网格(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;wave</source>
        <translation>波形(&amp;W)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ferrolens::CCoverMapView</name>
    <message>
        <source>The cover map shows grid members only</source>
        <translation>保护层厚度分布图仅用于网格检测的构件</translation>
    </message>
    <message>
        <source>No readings</source>
        <translation>无测点</translation>
    </message>
    <message>
        <source>No X-direction readings</source>
        <translation>无X方向测点</translation>
    </message>
    <message>
        <source>No Y-direction readings</source>
        <translation>无Y方向测点</translation>
    </message>
    <message>
        <source>below the window</source>
        <translation>低于允许范围</translation>
    </message>
    <message>
        <source>within the window</source>
        <translation>在允许范围内</translation>
    </message>
    <message>
        <source>above the window</source>
        <translation>高于允许范围</translation>
    </message>
    <message>
        <source>%1, beyond 1.5 times the allowed deviation</source>
        <translation>%1，超出允许偏差的 1.5 倍</translation>
    </message>
    <message>
        <source>Cover map: %1</source>
        <translation>保护层厚度分布图：%1</translation>
    </message>
    <message>
        <source>X position (mm)</source>
        <translation>X方向位置(mm)</translation>
    </message>
    <message>
        <source>Y position (mm)</source>
        <translation>Y方向位置(mm)</translation>
    </message>
    <message>
        <source>Below the window</source>
        <translation>低于允许范围</translation>
    </message>
    <message>
        <source>Within the window</source>
        <translation>在允许范围内</translation>
    </message>
    <message>
        <source>Above the window</source>
        <translation>高于允许范围</translation>
    </message>
    <message>
        <source>Beyond 1.5 times the allowed deviation</source>
        <translation>超出允许偏差的 1.5 倍</translation>
    </message>
    <message>
        <source>%1 at %2 mm: %3 mm (design %4 mm, window %5–%6 mm), %7</source>
        <translation>测点 %1，位置 %2 mm：厚度 %3 mm（设计厚度 %4 mm，允许范围 %5–%6 mm），%7</translation>
    </message>
</context>
<context>
    <name>ferrolens::CDataGrid</name>
    <message>
        <source>Serial Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>厚度(mm)</translation>
    </message>
    <message>
        <source>Deviation(mm)</source>
        <translation>偏差(mm)</translation>
    </message>
    <message>
        <source>Diameter(mm)</source>
        <translation>直径(mm)</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>位置(mm)</translation>
    </message>
    <message>
        <source>Space(mm)</source>
        <translation>间距(mm)</translation>
    </message>
    <message>
        <source>&amp;Delete data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>&amp;Add data</source>
        <translation>添加数据</translation>
    </message>
    <message>
        <source>&amp;Insert data</source>
        <translation>插入数据</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: the cell keeps its value.</source>
        <translation>“%1”不是数字：单元格保持原值。</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3): the cell keeps its value.</source>
        <translation>%1 超出范围（%2 至 %3）：单元格保持原值。</translation>
    </message>
    <message>
        <source>There is no signal in this location! </source>
        <translation>该位置没有信号！</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>编辑数据</translation>
    </message>
    <message>
        <source>Delete the selected data? </source>
        <translation>删除所选数据？</translation>
    </message>
    <message>
        <source>Delete data</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>Please select a data row first! </source>
        <translation>请先选择数据行！</translation>
    </message>
    <message>
        <source>Insert data</source>
        <translation>插入数据</translation>
    </message>
    <message>
        <source>Add data</source>
        <translation>添加数据</translation>
    </message>
</context>
<context>
    <name>ferrolens::CDataRowNumDlg</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Data Rows </source>
        <translation>数据行数</translation>
    </message>
    <message>
        <source>RowsNumber</source>
        <translation>行数</translation>
    </message>
</context>
<context>
    <name>ferrolens::CDistributionView</name>
    <message>
        <source>X direction</source>
        <translation>X方向</translation>
    </message>
    <message>
        <source>Y direction</source>
        <translation>Y方向</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>The 5 % quantile (the characteristic cover) interpolates linearly between the sorted thicknesses at 0.05 x (points - 1).</source>
        <translation>5%分位值（保护层厚度特征值）在排序后的厚度之间按 0.05 ×（测点数 - 1）线性插值。</translation>
    </message>
    <message>
        <source>Class: %1 (all open files)</source>
        <translation>类别：%1（所有已打开文件）</translation>
    </message>
    <message>
        <source>No member shown</source>
        <translation>未显示构件</translation>
    </message>
    <message>
        <source>%1 of all open files: 1 member</source>
        <translation>所有已打开文件的%1：1 个构件</translation>
    </message>
    <message>
        <source>%1 of all open files: %2 members</source>
        <translation>所有已打开文件的%1：%2 个构件</translation>
    </message>
    <message>
        <source>No readings in this class</source>
        <translation>该类别没有测点</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2: design %3 mm, window %4 to %5 mm</source>
        <translation>%1，%2：设计厚度 %3 mm，允许范围 %4 至 %5 mm</translation>
    </message>
    <message>
        <source>No readings in the X direction</source>
        <translation>X方向没有测点</translation>
    </message>
    <message>
        <source>No readings in the Y direction</source>
        <translation>Y方向没有测点</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>测点 %1 个</translation>
    </message>
    <message>
        <source>mean %1 mm</source>
        <translation>平均厚度 %1 mm</translation>
    </message>
    <message>
        <source>standard deviation %1 mm</source>
        <translation>厚度标准差 %1 mm</translation>
    </message>
    <message>
        <source>minimum %1 mm</source>
        <translation>最小厚度 %1 mm</translation>
    </message>
    <message>
        <source>maximum %1 mm</source>
        <translation>最大厚度 %1 mm</translation>
    </message>
    <message>
        <source>5 % quantile %1 mm</source>
        <translation>5%分位值 %1 mm</translation>
    </message>
    <message>
        <source>below the window %1 %</source>
        <translation>低于允许范围 %1 %</translation>
    </message>
    <message>
        <source>above %1 %</source>
        <translation>高于允许范围 %1 %</translation>
    </message>
</context>
<context>
    <name>ferrolens::CFerrolensView</name>
    <message>
        <source>Chart</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>厚度直方图</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>厚度直方图(&amp;D)</translation>
    </message>
    <message>
        <source>Cover map</source>
        <translation>保护层厚度分布图</translation>
    </message>
    <message>
        <source>Cover &amp;Map</source>
        <translation>保护层厚度分布图(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>图形(&amp;H)</translation>
    </message>
</context>
<context>
    <name>ferrolens::CFileCommands</name>
    <message>
        <source>The data could not be saved.
%1</source>
        <translation>无法保存数据。
%1</translation>
    </message>
    <message>
        <source>Save changes to %1 ?</source>
        <translation>是否保存对 %1 的修改？</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>No more than 6 files can be opened</source>
        <translation>最多只能同时打开 6 个文件</translation>
    </message>
    <message>
        <source>The members of all %1 open files will be saved together into %2.</source>
        <translation>所有 %1 个已打开文件的构件将一起保存到 %2。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>ferrolens::CFolderBar</name>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>ferrolens::CHistogramChart</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 to %2 mm</source>
        <translation>%1 至 %2 mm</translation>
    </message>
    <message>
        <source>%1: 1 point</source>
        <translation>%1：1 个测点</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1：%2 个测点</translation>
    </message>
    <message>
        <source>below the window</source>
        <translation>低于允许范围</translation>
    </message>
    <message>
        <source>within</source>
        <translation>在允许范围内</translation>
    </message>
    <message>
        <source>above</source>
        <translation>高于允许范围</translation>
    </message>
    <message>
        <source>allowed window</source>
        <translation>允许范围</translation>
    </message>
    <message>
        <source>design value</source>
        <translation>设计值</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>测点数</translation>
    </message>
    <message>
        <source>Cover thickness (mm)</source>
        <translation>保护层厚度(mm)</translation>
    </message>
    <message>
        <source> (%1 below the window, %2 within, %3 above)</source>
        <translation>（低于允许范围 %1 个，在允许范围内 %2 个，高于允许范围 %3 个）</translation>
    </message>
</context>
<context>
    <name>ferrolens::CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport PDF...</source>
        <translation>导出PDF(&amp;X)...</translation>
    </message>
    <message>
        <source>Print Se&amp;ttings</source>
        <translation>打印设置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Project &amp;Information</source>
        <translation>工程信息(&amp;I)</translation>
    </message>
    <message>
        <source>Project &amp;Options</source>
        <translation>工程选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Chinese</source>
        <translation>中文(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Word Report</source>
        <translation>生成报告(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Control &amp;panel</source>
        <translation>控制面板(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fit Thickness Axis</source>
        <translation>厚度轴自适应(&amp;F)</translation>
    </message>
    <message>
        <source>Generate &amp;Bitmap</source>
        <translation>生成位图(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;About Ferrolens...</source>
        <translation>关于 Ferrolens(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Generate Bitmap</source>
        <translation>生成位图</translation>
    </message>
    <message>
        <source>Word Report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>1 member</source>
        <translation>1 个构件</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 个构件</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英文(&amp;E)</translation>
    </message>
    <message>
        <source>The Chinese edition could not be started (%1).</source>
        <translation>无法启动中文版（%1）。</translation>
    </message>
    <message>
        <source>The English edition could not be started (%1).</source>
        <translation>无法启动英文版（%1）。</translation>
    </message>
    <message>
        <source>&amp;Acceptance</source>
        <translation>验收(&amp;A)</translation>
    </message>
</context>
<context>
    <name>ferrolens::CMemberFields</name>
    <message>
        <source>Incorrect timing format!</source>
        <translation>时间格式不正确！</translation>
    </message>
    <message>
        <source>Please open a project file !</source>
        <translation>请先打开工程文件！</translation>
    </message>
    <message>
        <source>The member number may hold only the digits 0 to 9 and the letters A to Z, at most 6 characters.</source>
        <translation>构件编号只能由数字 0 到 9 和字母 A 到 Z 组成，最多 6 个字符。</translation>
    </message>
    <message>
        <source>Member Name</source>
        <translation>构件名称</translation>
    </message>
    <message>
        <source>Member Number</source>
        <translation>构件编号</translation>
    </message>
    <message>
        <source>Building Number</source>
        <translation>楼号</translation>
    </message>
    <message>
        <source>Unit Number</source>
        <translation>单元号</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>楼层</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>构件类型</translation>
    </message>
    <message>
        <source>Design Strength</source>
        <translation>设计强度</translation>
    </message>
    <message>
        <source>Detection Type</source>
        <translation>检测类型</translation>
    </message>
    <message>
        <source>Path Device</source>
        <translation>测距装置</translation>
    </message>
    <message>
        <source>Pouring Date</source>
        <translation>浇筑日期</translation>
    </message>
    <message>
        <source>Detection Date</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>Information of X direction (mm)</source>
        <translation>X方向信息(mm)</translation>
    </message>
    <message>
        <source>Information of Y direction (mm)</source>
        <translation>Y方向信息(mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Member name</source>
        <translation>构件名称</translation>
    </message>
    <message>
        <source>Member number</source>
        <translation>构件编号</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>楼号</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>单元号</translation>
    </message>
    <message>
        <source>Pouring date</source>
        <translation>浇筑日期</translation>
    </message>
    <message>
        <source>Detection date</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>Member type</source>
        <translation>构件类型</translation>
    </message>
    <message>
        <source>Design strength</source>
        <translation>设计强度</translation>
    </message>
    <message>
        <source>Path device</source>
        <translation>测距装置</translation>
    </message>
    <message>
        <source>X design spacing</source>
        <translation>X方向设计间距</translation>
    </message>
    <message>
        <source>X design thickness</source>
        <translation>X方向设计厚度</translation>
    </message>
    <message>
        <source>X design diameter</source>
        <translation>X方向设计直径</translation>
    </message>
    <message>
        <source>Y design spacing</source>
        <translation>Y方向设计间距</translation>
    </message>
    <message>
        <source>Y design thickness</source>
        <translation>Y方向设计厚度</translation>
    </message>
    <message>
        <source>Y design diameter</source>
        <translation>Y方向设计直径</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>设计间距</translation>
    </message>
    <message>
        <source>Design Thickness</source>
        <translation>设计厚度</translation>
    </message>
    <message>
        <source>Design Diameter</source>
        <translation>设计直径</translation>
    </message>
    <message>
        <source>Dots Number</source>
        <translation>测点数</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>最大厚度</translation>
    </message>
    <message>
        <source>Minimum Thickness</source>
        <translation>最小厚度</translation>
    </message>
    <message>
        <source>Max Diameter</source>
        <translation>最大直径</translation>
    </message>
    <message>
        <source>Min Diameter</source>
        <translation>最小直径</translation>
    </message>
    <message>
        <source>Average Thickness</source>
        <translation>平均厚度</translation>
    </message>
    <message>
        <source>Standard deviation of thickness</source>
        <translation>厚度标准差</translation>
    </message>
    <message>
        <source>Total Diameter</source>
        <translation>直径总和</translation>
    </message>
    <message>
        <source>Diameter Number</source>
        <translation>直径个数</translation>
    </message>
    <message>
        <source>Qualified Dots</source>
        <translation>合格点数</translation>
    </message>
    <message>
        <source>Average Space</source>
        <translation>平均间距</translation>
    </message>
    <message>
        <source>Number of rebars</source>
        <translation>钢筋根数</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no type code in the data file; the member stays &quot;%2&quot;.</source>
        <translation>“%1”在数据文件中没有类型代码；构件保持为“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a member type; the member stays &quot;%2&quot;.</source>
        <translation>“%1”不是构件类型；构件保持为“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a path device setting; it stays &quot;%2&quot;.</source>
        <translation>“%1”不是测距装置的设置；保持为“%2”。</translation>
    </message>
    <message>
        <source>Member fields</source>
        <translation>构件信息</translation>
    </message>
</context>
<context>
    <name>ferrolens::COptionsDlg</name>
    <message>
        <source>Option </source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>允许偏差</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>构件类型</translation>
    </message>
    <message>
        <source>Minimum Allowable Offset(mm)</source>
        <translation>下偏差(mm)</translation>
    </message>
    <message>
        <source>Maximum Allowable Offset(mm)</source>
        <translation>上偏差(mm)</translation>
    </message>
    <message>
        <source>Y-axis minimum thickness</source>
        <translation>Y轴最小厚度</translation>
    </message>
    <message>
        <source>Y-axis maximum thickness</source>
        <translation>Y轴最大厚度</translation>
    </message>
    <message>
        <source>Default </source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Not a whole number: it counts as %1.</source>
        <translation>不是整数：按 %1 计算。</translation>
    </message>
</context>
<context>
    <name>ferrolens::CPrintCommands</name>
    <message>
        <source>Cannot print: the page size of the print settings is %1.</source>
        <translation>无法打印：打印设置的纸张尺寸为 %1。</translation>
    </message>
    <message>
        <source>The print settings select no pages to print.</source>
        <translation>打印设置未选择任何要打印的页面。</translation>
    </message>
    <message>
        <source>Printing cancelled</source>
        <translation>已取消打印</translation>
    </message>
    <message>
        <source>Printing failed: the printer did not accept the pages.</source>
        <translation>打印失败：打印机未接受这些页面。</translation>
    </message>
    <message>
        <source>%1 page(s) printed</source>
        <translation>已打印 %1 页</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>打印预览 - %1</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Writing the PDF file...</source>
        <translation>正在写入 PDF 文件...</translation>
    </message>
    <message>
        <source>Export cancelled; %1 was left as it was</source>
        <translation>已取消导出；%1 保持不变</translation>
    </message>
    <message>
        <source>The PDF file could not be written.
%1</source>
        <translation>无法写入 PDF 文件。
%1</translation>
    </message>
    <message>
        <source>%1 page(s) written to %2</source>
        <translation>已将 %1 页写入 %2</translation>
    </message>
</context>
<context>
    <name>ferrolens::CPrintHeaderFooterInfoDlg</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Location：</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>left</source>
        <translation>靠左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>靠右</translation>
    </message>
    <message>
        <source>Page Number </source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>第 1 页</translation>
    </message>
    <message>
        <source>bottom-center</source>
        <translation>底部居中</translation>
    </message>
    <message>
        <source>bottom-left</source>
        <translation>底部靠左</translation>
    </message>
    <message>
        <source>bottom-right</source>
        <translation>底部靠右</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>起始页码：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Footer </source>
        <translation>页脚</translation>
    </message>
</context>
<context>
    <name>ferrolens::CPrintNormalInfoDlg</name>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>all members</source>
        <translation>全部构件</translation>
    </message>
    <message>
        <source>current member</source>
        <translation>当前构件</translation>
    </message>
    <message>
        <source>ordinary</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>剖面</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>wave</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>graph</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>overlimit mark</source>
        <translation>超限标记</translation>
    </message>
    <message>
        <source>Page Margins(mm)</source>
        <translation>页边距(mm)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Binding Line</source>
        <translation>装订线</translation>
    </message>
    <message>
        <source>Binding Line Position </source>
        <translation>装订线位置</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>vertical </source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>纸型</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Number of members per page</source>
        <translation>每页构件数</translation>
    </message>
    <message>
        <source>acceptance page</source>
        <translation>验收页</translation>
    </message>
</context>
<context>
    <name>ferrolens::CPrintSetDlg</name>
    <message>
        <source>Print Settings</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>routine</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>header footer</source>
        <translation>页眉页脚</translation>
    </message>
    <message>
        <source>header information </source>
        <translation>表头信息</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>ferrolens::CPrintTitleInfoDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>全部添加</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Header Options </source>
        <translation>可选表头项</translation>
    </message>
    <message>
        <source>Header Content</source>
        <translation>表头内容</translation>
    </message>
    <message>
        <source>The header of table already exists !</source>
        <translation>该表头项已存在！</translation>
    </message>
</context>
<context>
    <name>ferrolens::CProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ferrolens::CProjectInfoDlg</name>
    <message>
        <source>Project Information</source>
        <translation>工程信息</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Project Address</source>
        <translation>工程地址</translation>
    </message>
    <message>
        <source>Design Company</source>
        <translation>设计单位</translation>
    </message>
    <message>
        <source>Construction Company</source>
        <translation>施工单位</translation>
    </message>
    <message>
        <source>Development Company</source>
        <translation>建设单位</translation>
    </message>
    <message>
        <source>Management Company</source>
        <translation>监理单位</translation>
    </message>
    <message>
        <source>Supervision Company</source>
        <translation>监督单位</translation>
    </message>
    <message>
        <source>Entrusting Company</source>
        <translation>委托单位</translation>
    </message>
    <message>
        <source>Commission Date</source>
        <translation>委托日期</translation>
    </message>
    <message>
        <source>Structure Type</source>
        <translation>结构类型</translation>
    </message>
    <message>
        <source>Report Number</source>
        <translation>报告编号</translation>
    </message>
    <message>
        <source>Detection Company Information</source>
        <translation>检测单位信息</translation>
    </message>
    <message>
        <source>Detection Company</source>
        <translation>检测单位</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>单位地址</translation>
    </message>
    <message>
        <source>Testing Qualification</source>
        <translation>检测资质</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Other Information</source>
        <translation>其他信息</translation>
    </message>
    <message>
        <source>Instrument Type</source>
        <translation>仪器型号</translation>
    </message>
    <message>
        <source>Instrument Number</source>
        <translation>仪器编号</translation>
    </message>
    <message>
        <source>Verification Certificate</source>
        <translation>检定证书号</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>检测人</translation>
    </message>
    <message>
        <source>Certificate Number</source>
        <translation>上岗证号</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认值</translation>
    </message>
</context>
<context>
    <name>ferrolens::CRcPaneDlg</name>
    <message>
        <source>&amp;Remove member</source>
        <translation>移除构件</translation>
    </message>
    <message>
        <source>&amp;Add member</source>
        <translation>添加构件</translation>
    </message>
    <message>
        <source>Delete the selected member? </source>
        <translation>删除所选构件？</translation>
    </message>
    <message>
        <source>Remove member</source>
        <translation>移除构件</translation>
    </message>
    <message>
        <source>Add members</source>
        <translation>添加构件</translation>
    </message>
</context>
<context>
    <name>ferrolens::CWordSetDlg</name>
    <message>
        <source>Generate Report</source>
        <translation>钢筋保护层厚度检测</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>路径(&amp;P)</translation>
    </message>
    <message>
        <source>File Path：</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>Report &amp;Format</source>
        <translation>报告格式(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>Data Files (*.xlsx);;(*.docx)</source>
        <translation>数据文件 (*.xlsx);;(*.docx)</translation>
    </message>
    <message>
        <source>Data Files (*.docx);;(*.xlsx)</source>
        <translation>数据文件 (*.docx);;(*.xlsx)</translation>
    </message>
</context>
<context>
    <name>ferrolens::RcWaveWindowWnd</name>
    <message>
        <source>%1 dot %2: %3 mm at %4 mm, deviation %5</source>
        <translation>%1方向测点 %2：厚度 %3 mm，位置 %4 mm，偏差 %5</translation>
    </message>
</context>
</TS>
